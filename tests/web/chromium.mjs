// Headless Chromium for the web build's drivers (the browser test, the cold-start measure): the
// browser on the PATH with the switches a headless run needs, each case in a fresh profile.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const phone = { viewport: { width: 412, height: 915 }, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

function launch(userDataDir, device) {
  const args = ['--headless', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // Playwright passes the fresh, empty --user-data-dir itself.
  return chromium.launchPersistentContext(userDataDir, { executablePath: chromiumPath(), args, ...device });
}

// A browser with a fresh, empty profile of its own for body(context, page); closed and removed afterwards.
export async function withFreshBrowser(device, body) {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'zindlecrawl-chromium-'));
  const context = await launch(userDataDir, device);
  try {
    return await body(context, context.pages()[0] || await context.newPage());
  } finally {
    await context.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
}
