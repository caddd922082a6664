// The browser test: serves the built page, opens it in headless Chromium as a phone (a portrait
// touch screen), waits for the home screen, taps PLAY, wins USA level 1 through taps and holds,
// reloads the page and finds the record kept. At each step the page's screenshot is compared with
// the desktop build's of the same step (the same run scripted headless), allowing for text and
// edges rasterised differently and for animations a frame or two apart.
//
// usage: node browser-test.mjs SITE_FOLDER NATIVE_BINARY OUT_FOLDER
// Prints one line per step, the figures of the run, and exits 0 when every step passed.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [site, native, out] = process.argv.slice(2);
if (!site || !native || !out) {
  console.error('usage: node browser-test.mjs SITE_FOLDER NATIVE_BINARY OUT_FOLDER');
  process.exit(2);
}

const WIDTH = 540;
const HEIGHT = 960;
// The same run on both builds: seed, wall clock, adverts closed at once.
const OPTIONS = ['--seed', '1', '--clock', '2026-12-24T10:00:00', '--ads', 'skip'];
// A screenshot matches when at most MAX_DIFFERING_SHARE of its pixels find no pixel within
// PIXEL_TOLERANCE in every channel up to SHIFT_TOLERANCE pixels away in the other (see
// differingShare); text rasterised differently and animation phases account for the rest.
const PIXEL_TOLERANCE = 48;
const SHIFT_TOLERANCE = 6;
const MAX_DIFFERING_SHARE = 0.015;

// The player's steps, as the desktop build's scripts write them; the browser takes the same ones
// through its touch screen. `wait` counts real seconds of the game's own clock.
const HIDE = { x: 0.2, y: 0.6 };
// The player's record in the page's file system (SDL's preference folder).
const RECORD_FILE = '/libsdl/tiptoe/Tiptoe/prefs.json';
// What the page printed, a line each.
const pageLog = [];
const sitOutAScan = (shot) => [
  { press: HIDE },
  { until: 'enermy/fov', active: true, seconds: 5 },
  ...(shot ? [{ screenshot: shot }] : []),
  { until: 'enermy/fov', active: false, seconds: 10 },
  { release: true },
];
const FIRST_VISIT = [
  { until: 'homeScreenPanel', active: true, seconds: 15 },
  { wait: 1 },
  { screenshot: 'home' },
  { tap: 'homeScreenPanel/startBtn' },
  { until: 'tutPanel', active: true, seconds: 5 },
  { screenshot: 'hide-hint' },
  ...sitOutAScan('hiding'),
  { wait: 5.95 },
  ...sitOutAScan(),
  { wait: 5.96 },
  ...sitOutAScan(),
  { until: 'winPanel', active: true, seconds: 15 },
  { wait: 2 },
  { screenshot: 'win' },
];
const RETURN_VISIT = [
  { until: 'homeScreenPanel', active: true, seconds: 15 },
  { wait: 1 },
  { screenshot: 'home-again' },
  { background: true },
];

fs.mkdirSync(out, { recursive: true });
const failures = [];
const say = (line) => console.log(`browser test: ${line}`);
const fail = (line) => {
  failures.push(line);
  say(`FAILED ${line}`);
};

// --- the desktop build's screenshots of the same steps ---

function scriptOf(steps, folder) {
  const lines = [];
  for (const step of steps) {
    if (step.until) lines.push(`wait-until ${step.until} ${step.active ? 'active' : 'inactive'} ${step.seconds}`);
    if (step.wait) lines.push(`wait ${step.wait}`);
    if (step.screenshot) lines.push(`screenshot ${path.join(folder, `${step.screenshot}.png`)}`);
    if (step.tap) lines.push(`click ${step.tap}`);
    if (step.press) lines.push(`press ${step.press.x} ${step.press.y}`);
    if (step.release) lines.push('release');
  }
  return lines.join('\n') + '\nrecord\n';
}

function nativeRun(steps, name, dataDir) {
  const folder = path.join(out, 'desktop');
  fs.mkdirSync(folder, { recursive: true });
  const script = path.join(out, `${name}.script`);
  fs.writeFileSync(script, scriptOf(steps, folder));
  const args = ['--headless', '--size', `${WIDTH}x${HEIGHT}`, ...OPTIONS, '--data-dir', dataDir, '--script', script];
  return execFileSync(native, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
}

const nativeData = fs.mkdtempSync(path.join(out, 'desktop-data-'));
nativeRun(FIRST_VISIT, 'first-visit', nativeData);
nativeRun(RETURN_VISIT, 'return-visit', nativeData);
fs.rmSync(nativeData, { recursive: true, force: true });

// --- the page ---

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(import.meta.dirname, 'serve.py'), site], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (text) => {
      const found = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve({ server, url: found[0] });
    });
    server.on('exit', (code) => reject(new Error(`the page server stopped (${code})`)));
  });
}

function browserFlags(profile) {
  const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return flags;
}

// The game's state as the page sees it (see tiptoe_probe).
const probe = (page, objectPath) =>
  page.evaluate((p) => (window.Module?.calledRun ? JSON.parse(Module.ccall('tiptoe_probe', 'string', ['string'], [p])) : null), objectPath);

async function gameTime(page) {
  return (await probe(page, ''))?.time ?? 0;
}

// Waits in the page, frame by frame, so a step follows its condition by a frame at most.
async function waitUntilActive(page, objectPath, active, seconds) {
  const start = await gameTime(page);
  const done = await page.waitForFunction(
    (p, want, limit, from) => {
      if (!window.Module?.calledRun) return false;
      const state = JSON.parse(Module.ccall('tiptoe_probe', 'string', ['string'], [p]));
      if (state.found && state.active === want) return 'ok';
      return state.time - from > limit ? 'late' : false;
    },
    { polling: 'raf', timeout: (seconds + 60) * 1000 }, objectPath, active, seconds, start);
  return (await done.jsonValue()) === 'ok';
}

async function waitGameSeconds(page, seconds) {
  const start = await gameTime(page);
  await page.waitForFunction(
    (until) => JSON.parse(Module.ccall('tiptoe_probe', 'string', ['string'], [''])).time >= until,
    { polling: 'raf', timeout: (seconds + 60) * 1000 }, start + seconds);
}

async function compare(page, name) {
  const browserShot = path.join(out, 'browser', `${name}.png`);
  fs.mkdirSync(path.dirname(browserShot), { recursive: true });
  await page.screenshot({ path: browserShot });
  const desktopShot = path.join(out, 'desktop', `${name}.png`);
  const share = await differingShare(page.browser(), browserShot, desktopShot);
  const line = `${name}: ${(share * 100).toFixed(2)}% of pixels differ from the desktop build's`;
  if (share > MAX_DIFFERING_SHARE) fail(`${line} (more than ${MAX_DIFFERING_SHARE * 100}%)`);
  else say(line);
}

// Decodes both PNGs in a page of their own and counts the pixels of the first that have no match
// (within PIXEL_TOLERANCE) among the second's pixels up to SHIFT_TOLERANCE away: a street scrolled
// by a frame's worth, or an edge rasterised a pixel over, is not a difference.
async function differingShare(browser, a, b) {
  const page = await browser.newPage();
  try {
    const data = (file) => `data:image/png;base64,${fs.readFileSync(file).toString('base64')}`;
    return await page.evaluate(async (first, second, tolerance, reach) => {
      const pixels = async (url) => {
        const image = new Image();
        image.src = url;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
      };
      const [x, y] = await Promise.all([pixels(first), pixels(second)]);
      if (x.width !== y.width || x.height !== y.height) return 1;
      const { width, height } = x;
      const close = (i, j) =>
        Math.abs(x.data[i] - y.data[j]) <= tolerance && Math.abs(x.data[i + 1] - y.data[j + 1]) <= tolerance &&
        Math.abs(x.data[i + 2] - y.data[j + 2]) <= tolerance;
      let differing = 0;
      for (let row = 0; row < height; row++) {
        for (let column = 0; column < width; column++) {
          const i = (row * width + column) * 4;
          let matched = close(i, i);
          for (let dy = -reach; dy <= reach && !matched; dy++) {
            const r = row + dy;
            if (r < 0 || r >= height) continue;
            for (let dx = -reach; dx <= reach && !matched; dx++) {
              const c = column + dx;
              if (c >= 0 && c < width) matched = close(i, (r * width + c) * 4);
            }
          }
          if (!matched) differing++;
        }
      }
      return differing / (width * height);
    }, data(a), data(b), PIXEL_TOLERANCE, SHIFT_TOLERANCE);
  } finally {
    await page.close();
  }
}

async function play(page, steps) {
  for (const step of steps) {
    if (step.until) {
      if (!(await waitUntilActive(page, step.until, step.active, step.seconds))) {
        fail(`${step.until} did not become ${step.active ? 'active' : 'inactive'} within ${step.seconds} s`);
        return false;
      }
    }
    if (step.wait) await waitGameSeconds(page, step.wait);
    if (step.screenshot) await compare(page, step.screenshot);
    if (step.tap) {
      const { rect } = await probe(page, step.tap);
      await page.touchscreen.tap(((rect[0] + rect[2]) / 2) * WIDTH, ((rect[1] + rect[3]) / 2) * HEIGHT);
    }
    if (step.press) await page.touchscreen.touchStart(step.press.x * WIDTH, step.press.y * HEIGHT);
    if (step.release) await page.touchscreen.touchEnd();
    if (step.background) await goToTheBackground(page);
  }
  return true;
}

// Hides the page as switching to another tab or app does, and shows it again: the app goes to
// the background as on a phone, where the game schedules its reminders (it logs each one).
async function goToTheBackground(page) {
  const showing = (hidden) =>
    page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  const before = pageLog.length;
  await showing(true);
  const scheduled = () => pageLog.slice(before).some((line) => line.includes('Send notification'));
  for (let tries = 0; tries < 50 && !scheduled(); tries++) await new Promise((resolve) => setTimeout(resolve, 100));
  await showing(false);
  if (scheduled()) say('a hidden page sends the app to the background (it scheduled its reminders)');
  else fail('hiding the page did not send the app to the background');
}

// Frames the page drew per real second while `during` ran.
async function framesPerSecond(page, during) {
  await page.evaluate(() => {
    window.frameCount = 0;
    const count = () => {
      window.frameCount++;
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
  });
  const start = Date.now();
  await during();
  const frames = await page.evaluate(() => window.frameCount);
  return frames / ((Date.now() - start) / 1000);
}

const { server, url } = await serve();
const profile = fs.mkdtempSync(path.join(out, 'chromium-profile-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: browserFlags(profile),
  headless: true,
  defaultViewport: { width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
});
try {
  const page = await browser.newPage();
  page.on('pageerror', (error) => fail(`the page threw: ${error.message}`));
  page.on('console', (message) => pageLog.push(message.text()));
  const address = `${url}?${OPTIONS.map((o) => `arg=${encodeURIComponent(o)}`).join('&')}`;
  const opened = Date.now();
  await page.goto(address);
  if (await waitUntilActive(page, 'homeScreenPanel', true, 15)) {
    say(`home screen ${((Date.now() - opened) / 1000).toFixed(1)} s after the page was opened`);
  }
  const fps = await framesPerSecond(page, () => play(page, FIRST_VISIT));
  say(`${fps.toFixed(0)} frames a second through the run`);

  await page.reload();
  if (await play(page, RETURN_VISIT)) {
    const record = await page.evaluate((file) => (FS.analyzePath(file).exists ? FS.readFile(file, { encoding: 'utf8' }) : ''), RECORD_FILE);
    let usaLevel;
    try {
      usaLevel = JSON.parse(JSON.parse(record).PlayerData).usaLevel;
    } catch {
      usaLevel = undefined;
    }
    if (usaLevel === 2) say('the record kept the won level through the reload (next USA level 2)');
    else fail(`the record after the reload does not hold the won level: ${record.slice(0, 200)}`);
  }
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
for (const file of ['index.wasm', 'index.data']) {
  say(`${file}: ${(fs.statSync(path.join(site, file)).size / 1e6).toFixed(2)} MB`);
}
say(failures.length ? `${failures.length} failed` : 'passed');
process.exit(failures.length ? 1 : 0);
