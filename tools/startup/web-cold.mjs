// Cold start of the web build: navigation to an interactive main menu in fresh headless Chromium
// profiles (no HTTP cache, no service worker), optionally through a phone's network. Given two
// builds it alternates their runs, so that both see the same machine load. Prints each build's
// times and median, ms.
//
//   node tools/startup/web-cold.mjs [--runs 8] [--network] BUILD_DIR [OTHER_BUILD_DIR]
//   (--network: 1 MB/s with 60 ms latency; playwright-core comes from tests/web: npm ci there)
import { serve } from '../../apps/web/serve.mjs';
import { phone, withFreshBrowser } from '../../tests/web/chromium.mjs';

const args = process.argv.slice(2);
let runs = 8;
let network = null;
const builds = [];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--runs') runs = Number(args[++i]);
  else if (args[i] === '--network') network = { latency: 60, downloadThroughput: 1e6, uploadThroughput: 1e6 };
  else builds.push(args[i]);
}
if (!builds.length || !(runs > 0)) {
  console.error('usage: node tools/startup/web-cold.mjs [--runs 8] [--network] BUILD_DIR [OTHER_BUILD_DIR]');
  process.exit(2);
}

function coldLoad(url) {
  return withFreshBrowser(phone, async (context, page) => {
    if (network) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, ...network });
    }
    await page.goto(url);
    await page.waitForFunction(() => window.zindlecrawl && window.zindlecrawl.ready(), null,
      { timeout: 30000, polling: 'raf' });
    return await page.evaluate(() => Math.round(performance.now()));
  });
}

const servers = await Promise.all(builds.map((root) => serve({ root })));
const times = builds.map(() => []);
try {
  for (let run = 0; run < runs; ++run) {
    for (let b = 0; b < builds.length; ++b) times[b].push(await coldLoad(servers[b].url));
  }
} finally {
  await Promise.all(servers.map((server) => server.close()));
}
const median = (list) => {
  const sorted = [...list].sort((x, y) => x - y);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
builds.forEach((build, b) => console.log(`${build}: ${times[b].join(' ')}  median ${median(times[b])} ms`));
