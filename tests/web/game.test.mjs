// The browser test: the web build in headless Chromium with a phone viewport and
// touch. Loads the page, checks the main menu, enters level 1 through the start
// button found in the game's own layout, plays with touch drags, reloads, goes
// offline, installs, updates to a second build, serves a portal's advertisements,
// and reports load times, frame rates and download size.
//
//   node game.test.mjs BUILD_DIR      (scripts/web-test runs it; it serves the build itself)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { serve } from '../../apps/web/serve.mjs';
import { phone, withFreshBrowser } from './chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [buildDir = path.join(here, '../../build/web/web')] = process.argv.slice(2);
const assetsDir = path.join(here, '../../assets');
const artifacts = path.join(here, 'artifacts');
const minFps = Number(process.env.ZC_WEB_MIN_FPS || 30);

// Content that other parts of the game bring; until it exists those steps are reported as missing.
const hasMenu = fs.existsSync(path.join(assetsDir, 'Prefab/UI/MainMenu.json'));
const hasLevel = fs.existsSync(path.join(assetsDir, 'Prefab/Word/Level0.json'));

const results = [];
let failed = false;
function check(name, ok, detail = '') {
  results.push(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  if (!ok) failed = true;
}
function missing(name, why) { results.push(`skip ${name}: ${why}`); }

// A browser with a fresh profile of its own for one case, its page's errors collected.
function withBrowser(device, body) {
  return withFreshBrowser(device, (context, page) => {
    watchErrors(page, errors);
    return body(context, page);
  });
}

// Console errors, except reports of templates that are not in assets/ yet (content still being built).
function watchErrors(page, errors) {
  page.on('console', (m) => {
    if (m.type() !== 'error') return;
    const absent = /(Prefab\/[^:' ]+?)(\.json)?(: file not found| could not be instantiated)/.exec(m.text());
    if (absent && !fs.existsSync(path.join(assetsDir, absent[1] + '.json'))) return;
    errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
}

const game = {
  dump: (page) => page.evaluate(() => JSON.parse(window.zindlecrawl.dump())),
  layout: (page) => page.evaluate(() => JSON.parse(window.zindlecrawl.layout())),
  audio: (page) => page.evaluate(() => JSON.parse(window.zindlecrawl.audio())),
  frames: (page) => page.evaluate(() => [window.zindlecrawl.frames(), performance.now()]),
};

// The first value under a key anywhere in the dump (the models' sections hold them).
function findValue(json, key) {
  if (json === null || typeof json !== 'object') return undefined;
  if (key in json) return json[key];
  for (const v of Object.values(json)) {
    const found = findValue(v, key);
    if (found !== undefined) return found;
  }
  return undefined;
}

// The page's sound state after a tap, once it runs (or after 3 s).
async function soundAfterTap(page, at) {
  await page.touchscreen.tap(at.x, at.y);
  let after = await game.audio(page);
  for (let i = 0; i < 30 && after.state !== 'running'; ++i) {
    await page.waitForTimeout(100);
    after = await game.audio(page);
  }
  return after;
}

// Browsers hold sound back until a gesture, and the first touch must start it. Playwright's page
// evaluation counts as a gesture, so nothing is evaluated before the tap: a script added ahead of
// the game's reports every audio context's state and the game's readiness on the console.
async function firstTouchStartsSound(url, device) {
  return withBrowser(device, async (context, page) => {
    const states = new Map();
    let ready = false;
    page.on('console', (m) => {
      const [tag, id, state] = m.text().split(' ');
      if (tag === 'zc-test-audio') states.set(id, state);
      else if (tag === 'zc-test-ready') ready = true;
    });
    await page.addInitScript(() => {
      let contexts = 0;
      const Original = window.AudioContext;
      window.AudioContext = window.webkitAudioContext = class extends Original {
        constructor(...args) {
          super(...args);
          const id = ++contexts;
          console.log(`zc-test-audio ${id} ${this.state}`);
          this.addEventListener('statechange', () => console.log(`zc-test-audio ${id} ${this.state}`));
        }
      };
      const poll = setInterval(() => {
        if (!window.zindlecrawl || !window.Module || !Module._zc_ready || !window.zindlecrawl.ready()) return;
        clearInterval(poll);
        console.log('zc-test-ready');
      }, 50);
    });
    const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    await page.goto(url);
    for (let waited = 0; !ready && waited < 30000; waited += 100) await sleep(100);
    const summary = () => [...states.values()].join(',') || 'no audio context';
    const before = summary();
    const allRunning = () => states.size > 0 && [...states.values()].every((s) => s === 'running');
    const suspendedBefore = states.size > 0 && [...states.values()].every((s) => s === 'suspended');
    // An empty spot of the menu's sky, on no button.
    await page.touchscreen.tap(device.viewport.width / 2, device.viewport.height * 0.12);
    const tapped = Date.now();
    for (let waited = 0; !allRunning() && waited < 3000; waited += 20) await sleep(20);
    check(`the first touch starts the sound (pixel ratio ${device.deviceScaleFactor})`,
      ready && suspendedBefore && allRunning(),
      `${before} -> ${summary()}${allRunning() ? `, ${Date.now() - tapped} ms after the tap` : ''}`);
  });
}

// The game's own frame counter over the page's clock while action runs.
async function framesPerSecond(page, action) {
  const [frames0, t0] = await game.frames(page);
  await action();
  const [frames1, t1] = await game.frames(page);
  return ((frames1 - frames0) * 1000) / (t1 - t0);
}

function checkFps(fps, while_) {
  check(`at least ${minFps} frames per second`, fps >= minFps, `${fps.toFixed(1)} fps ${while_}`);
}

// The page's clock starts at navigation; the waits poll once a frame.
const sinceNavigation = (page) => page.evaluate(() => Math.round(performance.now()));

async function waitReady(page) {
  await page.waitForFunction(() => window.zindlecrawl && window.Module && Module._zc_ready
    && window.zindlecrawl.ready(), null, { timeout: 30000 });
}

async function waitRunning(page) {
  await page.waitForFunction(() => window.zindlecrawl && window.Module && Module._zc_frame_count
    && window.zindlecrawl.frames() > 2, null, { timeout: 30000 });
}

// Colour buckets of a PNG, counted by the browser's own decoder.
async function colourStats(page, png) {
  return page.evaluate(async (b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const ctx = canvas.getContext('2d');
    ctx.drawImage(bitmap, 0, 0);
    const data = ctx.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const buckets = new Map();
    let bright = 0;
    for (let i = 0; i < data.length; i += 16) {
      const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
      const key = (r >> 5) << 6 | (g >> 5) << 3 | (b >> 5);
      buckets.set(key, (buckets.get(key) || 0) + 1);
      if (Math.max(r, g, b) - Math.min(r, g, b) > 100 && Math.max(r, g, b) > 160) bright++;
    }
    const total = data.length / 16;
    const shares = [...buckets.values()].map((n) => n / total).sort((a, b) => b - a);
    return { colours: shares.filter((s) => s >= 0.01).length, top: shares[0], bright: bright / total };
  }, png.toString('base64'));
}

// CRC-32 (IEEE) of a text, as the save file's checksum.
function crc32(text) {
  let crc = ~0;
  for (const byte of Buffer.from(text, 'utf8')) {
    crc ^= byte;
    for (let k = 0; k < 8; ++k) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return ((~crc) >>> 0).toString(16).padStart(8, '0');
}

// Progress stored in localStorage is read at start; a damaged item is kept aside and the game starts afresh.
async function storedProgress(page) {
  const item = 'zindlecrawl.prefs';
  const values = { Coin: { i: 1234 } };
  const saved = JSON.stringify({ version: 1, checksum: crc32(JSON.stringify({ values, version: 1 })), values });
  const reloadWith = async (text) => {
    await page.evaluate(([k, v]) => localStorage.setItem(k, v), [item, text]);
    await page.reload();
    await waitRunning(page);
    return findValue(await game.dump(page), 'Coin');
  };
  const coins = await reloadWith(saved);
  check('stored progress is read at start', coins === 1234, `Coin ${coins}`);
  // A flipped digit, and bytes that begin with NUL: the copy kept aside is the whole text.
  for (const damaged of [saved.replace('1234', '1235'), '\u0000' + saved]) {
    const afresh = await reloadWith(damaged);
    const aside = await page.evaluate((k) => localStorage.getItem(k + '.damaged'), item);
    check(`damaged stored progress ${JSON.stringify(damaged.slice(0, 8))}... is kept aside whole, the game starts afresh`,
      afresh === 0 && aside === damaged, `Coin ${afresh}, kept aside: ${JSON.stringify(aside?.slice(0, 8))}`);
  }
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await waitRunning(page);
}

// A touch drag through the DevTools protocol (Playwright's touchscreen only taps).
async function touchDrag(page, cdp, from, to, seconds) {
  const steps = Math.max(2, Math.round(seconds * 30));
  const point = (t) => [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(0) });
  for (let i = 1; i <= steps; ++i) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(i / steps) });
    await page.waitForTimeout((seconds * 1000) / steps);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

function downloadSizes() {
  const rows = [];
  let raw = 0, gz = 0;
  for (const file of ['zindlecrawl.wasm', 'zindlecrawl.js', 'zindlecrawl.data', 'zindlecrawl-battle.js',
    'zindlecrawl-battle.data', 'index.html']) {
    const bytes = fs.readFileSync(path.join(buildDir, file));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length; gz += packed;
    rows.push(`${file} ${(bytes.length / 1e6).toFixed(2)} MB raw, ${(packed / 1e6).toFixed(2)} MB gzip`);
  }
  rows.push(`total ${(raw / 1e6).toFixed(2)} MB raw, ${(gz / 1e6).toFixed(2)} MB gzip`);
  return { rows, gz };
}

const errors = [];

async function run(url) {
  await withBrowser(phone, async (context, page) => {
    await page.goto(url);
    await waitRunning(page);
    check('the page runs the game', true, `first frames ${await sinceNavigation(page)} ms after navigation`);
    const layout = await game.layout(page);
    const canvas = layout.find((o) => o.path === 'UpCanvas_0');
    check('the UI canvas fills the phone screen', !!canvas && canvas.width === 412 && canvas.height === 915,
      canvas ? `${canvas.width} x ${canvas.height}` : 'no UpCanvas_0');

    if (!hasMenu) {
      missing('main menu, level entry, play, reload', 'assets/Prefab/UI/MainMenu.json is not in main yet');
      await page.screenshot({ path: path.join(artifacts, 'start.png') });
      checkFps(await framesPerSecond(page, () => page.waitForTimeout(3000)), 'idle');
    } else {
      await page.waitForFunction(() => window.zindlecrawl.ready(), null, { timeout: 30000 });
      check('main menu interactive', true, `${await sinceNavigation(page)} ms after navigation`);
      const png = await page.screenshot({ path: path.join(artifacts, 'main-menu.png') });
      const colours = await colourStats(page, png);
      check('the main menu is drawn in the art\'s bright colours', colours.colours >= 4 && colours.top < 0.9
        && colours.bright > 0.02, JSON.stringify(colours));
      await playLevel(page);
      await installable(page);
      await offlineReload(context, page);
    }
    await storedProgress(page);
  });
}

// Chromium's own verdict on installing the page as an app: no errors at all.
async function installable(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await page.context().newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check('Chromium finds the page installable', installabilityErrors.length === 0,
    installabilityErrors.map((e) => e.errorId).join(', ') || 'no installability errors');
  const manifest = await cdp.send('Page.getAppManifest');
  check('the page has its manifest', !!manifest.data && manifest.errors.length === 0, manifest.url);
  await cdp.detach();
}

// Without a network the service worker serves the build: the menu works and the saves are kept.
async function offlineReload(context, page) {
  const stamina = findValue(await game.dump(page), 'StaminaBar');
  await context.setOffline(true);
  try {
    await page.reload();
    await page.waitForFunction(() => window.zindlecrawl && window.Module && Module._zc_ready
      && window.zindlecrawl.ready(), null, { timeout: 30000 });
    const offline = findValue(await game.dump(page), 'StaminaBar');
    await tapPath(page, /MainMenu\/Settings$/);
    const opened = await page.waitForFunction(() => JSON.parse(window.zindlecrawl.dump()).panels.length > 2,
      null, { timeout: 5000 }).then(() => true, () => false);
    check('offline, the reloaded main menu answers a tap and the saves are kept', opened && offline === stamina,
      `stamina ${stamina} -> offline ${offline}, ${JSON.stringify((await game.dump(page)).panels)}`);
  } finally {
    await context.setOffline(false);
  }
  await page.reload();
  await waitReady(page);
}

async function tapPath(page, pattern) {
  const found = (await game.layout(page)).find((o) => pattern.test(o.path));
  if (!found) throw new Error(`nothing at ${pattern} in the layout`);
  await page.touchscreen.tap(found.x + found.width / 2, found.y + found.height / 2);
}

// A second build deployed while the first runs: the running game goes on with its build, the
// next start runs the new one, and the save made under the first is read by the second.
async function update(server, buildA) {
  const buildB = fs.mkdtempSync(path.join(os.tmpdir(), 'zindlecrawl-build-b-'));
  try {
    fs.cpSync(buildA, buildB, { recursive: true });
    execFileSync('node', [path.join(here, '../../apps/web/stamp.mjs'), buildB, 'second build'], { stdio: 'ignore' });
    const idOf = (dir) => /name="zindlecrawl-build" content="(\w+)"/.exec(fs.readFileSync(path.join(dir, 'index.html'), 'utf8'))[1];
    const [a, b] = [idOf(buildA), idOf(buildB)];
    server.setRoot(buildA);
    await withBrowser(phone, async (context, page) => {
      await page.goto(server.url);
      await waitReady(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await tapPath(page, /MainMenu\/Start$/);
      await page.waitForFunction(() => JSON.parse(window.zindlecrawl.dump()).panels.includes('GamingSetting'),
        null, { timeout: 10000 });
      const saved = findValue(await game.dump(page), 'StaminaBar');

      server.setRoot(buildB);
      await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
      await page.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration()).waiting,
        null, { timeout: 30000 });
      const [f0] = await game.frames(page);
      await page.waitForTimeout(500);
      const [f1] = await game.frames(page);
      const running = await page.evaluate(() => window.zindlecrawl.build);
      check('a deployed build waits while the game plays on', running === a && f1 > f0,
        `running ${running}, ${f1 - f0} frames in 0.5 s`);

      await page.close();
      const next = await context.newPage();
      watchErrors(next, errors);
      await next.goto(server.url);
      await waitReady(next);
      const [build, caches, stamina] = [await next.evaluate(() => window.zindlecrawl.build),
        await next.evaluate(() => caches.keys()), findValue(await game.dump(next), 'StaminaBar')];
      check('the next start runs the new build and reads the old build\'s save',
        build === b && caches.length === 1 && caches[0] === 'zindlecrawl-' + b && stamina === saved,
        `build ${a} -> ${build}, caches ${caches.join(' ')}, stamina ${saved} -> ${stamina}`);
    });
  } finally {
    server.setRoot(buildA);
    fs.rmSync(buildB, { recursive: true, force: true });
  }
}

// Closes what covers the main menu, by its close buttons, until the menu is on top again.
async function closePanels(page) {
  for (let i = 0; i < 4 && !(await page.evaluate(() => window.zindlecrawl.ready())); ++i) {
    const close = (await game.layout(page)).filter((o) => /\/(Close|CloseBtn|Ok|OK|Confirm)$/.test(o.path)).at(-1);
    if (!close) break;
    await page.touchscreen.tap(close.x + close.width / 2, close.y + close.height / 2);
    await page.waitForTimeout(700);
  }
}

// A portal's window.zindlecrawlAds, faked: it records every call and answers a rewarded video
// as watched or not; the stamina shop's offer pays only a watched one.
async function portalAds(url) {
  await withBrowser(phone, async (context, page) => {
    await context.addInitScript(() => {
      window.portalCalls = [];
      window.portalWatches = true;
      window.zindlecrawlAds = {
        isRewardedReady() { portalCalls.push('isRewardedReady'); return true; },
        isInterstitialReady() { portalCalls.push('isInterstitialReady'); return true; },
        showRewarded() {
          portalCalls.push('showRewarded');
          return new Promise((resolve) => setTimeout(() => resolve(window.portalWatches), 300));
        },
        showInterstitial() { portalCalls.push('showInterstitial'); return Promise.resolve(); },
        logEvent(name, parameter, level) { portalCalls.push(`logEvent ${name} ${parameter} ${level}`); },
      };
    });
    await page.goto(url);
    await waitReady(page);
    for (const watched of [true, false]) {
      await page.evaluate((w) => { window.portalCalls = []; window.portalWatches = w; }, watched);
      const before = findValue(await game.dump(page), 'StaminaBar');
      await tapPath(page, /Stamina\/Plus$/);
      await page.waitForFunction(() => JSON.parse(window.zindlecrawl.dump()).panels.includes('EnergyShop'),
        null, { timeout: 5000 });
      await page.waitForTimeout(600); // the panel's opening animation
      await tapPath(page, /EnergyShop\/Panel\/Offer\/Buy$/);
      await page.waitForTimeout(1000); // the portal answers after 0.3 s
      const after = findValue(await game.dump(page), 'StaminaBar');
      const calls = await page.evaluate(() => window.portalCalls);
      const asked = calls.includes('isRewardedReady') && calls.includes('showRewarded')
        && calls.some((c) => c.startsWith('logEvent Reward EnergyShop_HasAd'));
      check(`a portal's rewarded video ${watched ? 'watched pays' : 'skipped pays nothing'}`,
        asked && (watched ? after > before : after === before),
        `stamina ${before} -> ${after}; ${calls.join(', ')}; panels ${(await game.dump(page)).panels.join(' ')}`);
      await closePanels(page);
    }
  });
}

async function playLevel(page) {
  const before = await game.dump(page);
  const start = (await game.layout(page)).find((o) => /MainMenu\/(.*\/)?StartGameBtn$/.test(o.path))
    || (await game.layout(page)).find((o) => /MainMenu\/.*Start/i.test(o.path));
  if (!start) return check('start button in the layout', false, 'no MainMenu/.../StartGameBtn');
  // The first touch of the run: the menu music chosen before it must play once sound starts.
  const sound = await soundAfterTap(page, { x: start.x + start.width / 2, y: start.y + start.height / 2 });
  check('the music switched before the first touch plays', sound.playing >= 1, JSON.stringify(sound));
  if (!hasLevel) return missing('level 1 play', 'assets/Prefab/Word/Level0.json is not in main yet');

  await page.waitForFunction(() => JSON.parse(window.zindlecrawl.dump()).panels.includes('GamingSetting'),
    null, { timeout: 10000 });
  check('the start button enters level 1', true);
  const staminaBefore = findValue(before, 'StaminaBar');
  const ammoBefore = findValue(await game.dump(page), 'BulletCount') ?? 0;

  // The weapons spend ammunition as soon as it comes in, so the count is sampled in the
  // page all through the play and its highest value compared with the start.
  await page.evaluate(() => {
    window.zcAmmoPeak = 0;
    window.zcAmmoSampler = setInterval(() => {
      const fight = JSON.parse(window.zindlecrawl.dump()).FightModel;
      if (fight) window.zcAmmoPeak = Math.max(window.zcAmmoPeak, fight.BulletCount);
    }, 50);
  });
  const cdp = await page.context().newCDPSession(page);
  const fps = await framesPerSecond(page, async () => {
    for (let i = 0; i < 3; ++i) {
      await touchDrag(page, cdp, { x: 100, y: 800 }, { x: 312, y: 800 }, 1);
      await touchDrag(page, cdp, { x: 312, y: 800 }, { x: 206, y: 800 }, 1);
    }
    await page.waitForTimeout(2000); // the hero over the middle gates, which lead to the recovery strip
  });
  const played = await game.dump(page);
  const ammo = await page.evaluate(() => {
    clearInterval(window.zcAmmoSampler);
    return window.zcAmmoPeak;
  });
  check('touch drags raise the ammunition', typeof ammo === 'number' && ammo > ammoBefore, `${ammoBefore} -> peak ${ammo}`);
  checkFps(fps, 'playing level 1 with touch drags');

  const staminaPlayed = findValue(played, 'StaminaBar');
  await page.reload();
  await waitReady(page);
  const staminaReloaded = findValue(await game.dump(page), 'StaminaBar');
  check('a reload keeps the stamina spent', typeof staminaPlayed === 'number' && staminaReloaded === staminaPlayed
    && staminaPlayed < staminaBefore, `${staminaBefore} -> ${staminaPlayed} -> reload ${staminaReloaded}`);
}

// Navigation to an interactive main menu in a fresh browser: an empty profile, so nothing in the
// HTTP cache and no service worker yet, optionally through a phone's network (DevTools throttling:
// bytes per second and latency in ms). The bytes are those of the page's responses that had come
// over the network by then; one served from a cache or a worker makes the load not cold.
// Chromium now and then drops the throttling of a navigation; a load faster than its bytes allow
// is measured again.
async function coldLoad(url, network) {
  for (let attempt = 0; ; ++attempt) {
    const load = await withBrowser(phone, async (context, page) => {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      const arrived = new Map();
      const notFromNetwork = [];
      cdp.on('Network.responseReceived', ({ response }) => {
        if (response.fromServiceWorker || response.fromDiskCache || response.fromPrefetchCache) notFromNetwork.push(response.url);
      });
      cdp.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => arrived.set(requestId, encodedDataLength));
      if (network) {
        await cdp.send('Network.emulateNetworkConditions', { offline: false, ...network, uploadThroughput: network.downloadThroughput });
      }
      await page.goto(url);
      await waitReady(page);
      const ms = await sinceNavigation(page);
      const dataFetches = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((e) => e.name.endsWith('/zindlecrawl.data')).length);
      return { ms, bytes: [...arrived.values()].reduce((sum, n) => sum + n, 0), notFromNetwork, dataFetches };
    });
    const throttled = !network || load.ms >= (1000 * load.bytes) / network.downloadThroughput;
    if (throttled || attempt === 2) {
      const where = network ? `${network.downloadThroughput / 1e6} MB/s + ${network.latency} ms` : 'localhost';
      check(`a cold load through ${where} comes over the network, the first package fetched once`,
        load.notFromNetwork.length === 0 && load.dataFetches === 1 && throttled,
        `${(load.bytes / 1e6).toFixed(2)} MB${throttled ? '' : ', not throttled'}, not from the network: ${load.notFromNetwork.join(' ') || 'none'}, `
          + `zindlecrawl.data fetched ${load.dataFetches} times`);
      return `${load.ms} ms after navigation, ${(load.bytes / 1e6).toFixed(2)} MB transferred`;
    }
  }
}

// The battle's art and music come after the menu: a start pressed before they arrive waits on the
// loading card and the battle begins once they are in. The package is held back until the press
// (without the service worker, which would fetch it itself).
async function battleWaitsForItsArt(url) {
  await withBrowser({ ...phone, serviceWorkers: 'block' }, async (context, page) => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route('**/zindlecrawl-battle.data', async (route) => { await held; await route.continue(); });
    await page.goto(url);
    await waitReady(page);
    await tapPath(page, /MainMenu\/Start$/);
    await page.waitForTimeout(500);
    const waiting = (await game.layout(page)).some((o) => o.path === 'BattleLoadingCard/BackBtn');
    const panels = (await game.dump(page)).panels;
    await page.screenshot({ path: path.join(artifacts, 'battle-loading.png') });
    release();
    await page.waitForFunction(() => JSON.parse(window.zindlecrawl.dump()).panels.includes('GamingSetting'),
      null, { timeout: 15000 });
    await page.waitForTimeout(300);
    const cardGone = !(await game.layout(page)).some((o) => o.path.startsWith('BattleLoadingCard'));
    const level = findValue(await game.dump(page), 'LevelGameObject');
    check('a battle pressed before its art arrived waits on the loading card, then starts',
      waiting && !panels.includes('GamingSetting') && cardGone && typeof level === 'string',
      `card ${waiting}, panels while waiting ${panels.join(' ')}, level ${level}`);
  });
}

// Frames per second in level 1 at a device pixel ratio, with the page's default cap or another.
async function fpsAtRatio(url, ratio, cap) {
  return withBrowser({ ...phone, deviceScaleFactor: ratio }, async (context, page) => {
    await page.goto(cap ? `${url}?pixelRatio=${cap}` : url);
    await waitReady(page);
    await tapPath(page, /MainMenu\/Start$/);
    await page.waitForFunction(() => JSON.parse(window.zindlecrawl.dump()).panels.includes('GamingSetting'),
      null, { timeout: 10000 });
    await page.waitForTimeout(1000);
    const buffer = await page.evaluate(() => [Module.canvas.width, Module.canvas.height].join(' x '));
    return { fps: await framesPerSecond(page, () => page.waitForTimeout(3000)), buffer };
  });
}

// A landscape phone shows the "turn your phone" card over the game instead of a thin column.
async function landscape(url) {
  await withBrowser({ ...phone, viewport: { width: 915, height: 412 } }, async (context, page) => {
    await page.goto(url);
    await waitRunning(page);
    const shown = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'flex'
      && document.getElementById('turn').getBoundingClientRect().width === innerWidth);
    await page.waitForTimeout(1200); // the phone in the card has turned upright
    await page.screenshot({ path: path.join(artifacts, 'landscape.png') });
    check('a landscape phone shows the "turn your phone" card', shown);
  });
}

const measures = [];
const server = await serve({ root: buildDir });
try {
  await run(server.url);
  await firstTouchStartsSound(server.url, { ...phone, deviceScaleFactor: 2.6 });
  if (hasMenu) {
    await update(server, buildDir);
    await portalAds(server.url);
    await landscape(server.url);
    if (hasLevel) await battleWaitsForItsArt(server.url);
    measures.push(`interactive main menu, cold, localhost: ${await coldLoad(server.url)}`);
    const phoneNetwork = { latency: 60, downloadThroughput: 1e6 };
    measures.push(`interactive main menu, cold, 1 MB/s + 60 ms: ${await coldLoad(server.url, phoneNetwork)}`);
    if (hasLevel) {
      for (const [ratio, cap] of [[1], [2], [2.6], [2.6, 2.6]]) {
        const { fps, buffer } = await fpsAtRatio(server.url, ratio, cap);
        measures.push(`level 1 at pixel ratio ${ratio}${cap ? ' uncapped' : ''}: ${fps.toFixed(1)} fps, buffer ${buffer}`);
      }
    }
  }
} catch (e) {
  check('the run finished', false, String(e && e.message ? e.message.split('\n')[0] : e));
} finally {
  await server.close();
}
// Also after a failed step: the errors often tell why.
check('no console errors', errors.length === 0, errors.slice(0, 5).join(' | '));
const sizes = downloadSizes();
check('download at most 8 MB gzip', sizes.gz <= 8e6, sizes.rows.at(-1));
console.log(results.join('\n'));
console.log('download: ' + sizes.rows.join('; '));
for (const line of measures) console.log('measure: ' + line);
process.exit(failed ? 1 : 0);
