// The browser test: serves the built page and plays it in headless Chromium as phones open it.
// At 540x960 it waits for the home screen, taps PLAY, wins USA level 1 through taps and holds,
// reloads the page and finds the record kept; at each step the page's screenshot is compared with
// the desktop build's of the same step (the same run scripted headless), allowing for text and
// edges rasterised differently and for animations a frame or two apart. The comparisons decode
// in a browser of their own, so the game's tab is never hidden by them. Then, at each phone
// profile (touch, high-density, a notch, once in landscape; see phones.mjs), a first visit
// closes the start-up advert by touch, opens a tab, wins a level, reloads at once, opens a second
// tab, and comes back offline; the page that cannot start is checked too. Prints the bytes per
// file, the time to the loading scene on a 9 Mbit/s network and the frames a second per phone.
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

// A finger put down on the canvas from inside the page, in the very animation frame the game's
// clock reaches `seconds` from now: a hold timed to a few frames holds however slow the frames
// are, which a touch sent from outside the page, a round trip later, does not.
async function pressAfterGameSeconds(page, seconds, at) {
  await page.evaluate(() => {
    window.tiptoeTouch = (type, x, y) => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      if (type === 'touchstart') {
        const px = box.left + x * box.width;
        const py = box.top + y * box.height;
        window.tiptoeFinger = new Touch({ identifier: 7, target: canvas, clientX: px, clientY: py, pageX: px,
          pageY: py, screenX: px, screenY: py });
      }
      const finger = window.tiptoeFinger;
      const down = type === 'touchstart' ? [finger] : [];
      canvas.dispatchEvent(new TouchEvent(type, { bubbles: true, cancelable: true, touches: down,
        targetTouches: down, changedTouches: [finger] }));
    };
  });
  const start = await gameTime(page);
  await page.waitForFunction(
    (until, x, y) => {
      if (JSON.parse(Module.ccall('tiptoe_probe', 'string', ['string'], [''])).time < until) return false;
      window.tiptoeTouch('touchstart', x, y);
      return true;
    },
    { polling: 'raf', timeout: (seconds + 60) * 1000 }, start + seconds, at.x, at.y);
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
  const share = await differingShare(browserShot, desktopShot);
  const line = `${name}: ${(share * 100).toFixed(2)}% of pixels differ from the desktop build's`;
  if (share > MAX_DIFFERING_SHARE) fail(`${line} (more than ${MAX_DIFFERING_SHARE * 100}%)`);
  else say(line);
}

// Decodes both PNGs in a page of their own and counts the pixels of the first that have no match
// (within PIXEL_TOLERANCE) among the second's pixels up to SHIFT_TOLERANCE away: a street scrolled
// by a frame's worth, or an edge rasterised a pixel over, is not a difference.
async function differingShare(a, b) {
  const page = await comparer.newPage();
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

// A point given in fractions of the game's drawing area (the canvas), in the page's CSS pixels.
async function onCanvas(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + x * box.width, y: box.top + y * box.height };
}

// A touch in the middle of a UI object, found by its path.
async function tapObject(page, objectPath) {
  const { rect } = await probe(page, objectPath);
  const at = await onCanvas(page, (rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2);
  await page.touchscreen.tap(at.x, at.y);
}

// Plays `steps`; false, after a failure line unless `quiet`, when a condition was not met.
async function play(page, steps, quiet = false) {
  for (const step of steps) {
    if (step.until) {
      if (!(await waitUntilActive(page, step.until, step.active, step.seconds))) {
        if (!quiet) fail(`${step.until} did not become ${step.active ? 'active' : 'inactive'} within ${step.seconds} s`);
        return false;
      }
    }
    if (step.wait && step.thenPress) await pressAfterGameSeconds(page, step.wait, step.thenPress);
    else if (step.wait) await waitGameSeconds(page, step.wait);
    if (step.sleep) await new Promise((resolve) => setTimeout(resolve, step.sleep * 1000));
    if (step.screenshot) await compare(page, step.screenshot);
    if (step.tap) await tapObject(page, step.tap);
    if (step.press) {
      const at = await onCanvas(page, step.press.x, step.press.y);
      await page.touchscreen.touchStart(at.x, at.y);
    }
    if (step.release && step.inPage) await page.evaluate(() => window.tiptoeTouch('touchend', 0, 0));
    else if (step.release) await page.touchscreen.touchEnd();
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
  // A hidden page is silent.
  const sound = await page.evaluate(() => window.Module?.SDL2?.audioContext?.state ?? 'none');
  if (sound === 'running') fail('the music plays on while the page is hidden');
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

// --- the phones ---

// How phones open the page: the viewport in CSS pixels, the screen's density, and the insets its
// notch and home bar keep.
const PHONES = [
  { name: 'phone-390x844', width: 390, height: 844, scale: 3, insets: { top: 47, bottom: 34 } },
  { name: 'phone-412x915', width: 412, height: 915, scale: 2.625, insets: { top: 24, bottom: 0 } },
  { name: 'phone-844x390', width: 844, height: 390, scale: 3, insets: { top: 0, bottom: 21 }, landscape: true },
];
// A player's first visit: the start-up advert closed by touch, a tab and back, then a win.
// The remote config paces interstitials every 45 s, so the loading screen shows one.
const PHONE_OPTIONS = ['--seed', '7', '--clock', '2026-12-24T10:00:00', '--ads', 'interactive', '--ad-seconds', '3',
  '--remote-config', '/remote.json'];
const REMOTE_CONFIG = JSON.stringify({ AdsConfig: JSON.stringify({ level: 0, time: 45 }) });

// Puts the remote config's file in the page's file system before the program starts, by way of
// the page's Module object as it is first assigned.
function withRemoteConfig(text) {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      if (value && !value.tiptoeTestConfig) {
        value.tiptoeTestConfig = true;
        value.preRun = [].concat(value.preRun || [], () => FS.writeFile('/remote.json', text));
      }
      module = value;
    },
  });
}
const PHONE_VISIT = [
  { until: 'testAdvert/closeBtn', active: true, seconds: 20 },
  { tap: 'testAdvert/closeBtn' },
  { until: 'homeScreenPanel', active: true, seconds: 10 },
  { wait: 1 },
  { tap: 'homeTabGroup/mapBtn' },
  { until: 'mapPanel', active: true, seconds: 5 },
  { wait: 1 },
  { tap: 'homeTabGroup/gameplayBtn' },
  { until: 'homeScreenPanel/startBtn', active: true, seconds: 10 },
  { wait: 1 },
];
// USA level 1 from PLAY to the win panel. The page's frames are as long as the machine makes
// them, and a slow one can spoil a hold timed to a few frames: a lost run is played again.
// The covers' holds start in the page (see pressAfterGameSeconds).
const sitOutAScanInPage = (after) => [
  { wait: after, thenPress: HIDE },
  { until: 'enermy/fov', active: true, seconds: 5 },
  { until: 'enermy/fov', active: false, seconds: 10 },
  { release: true, inPage: true },
];
const PHONE_RUN = [
  { tap: 'homeScreenPanel/startBtn' },
  { until: 'tutPanel', active: true, seconds: 5 },
  ...sitOutAScan(),
  ...sitOutAScanInPage(5.95),
  ...sitOutAScanInPage(5.96),
  // Away from the page on the last stretch, once the cat runs again, and back: the run waits in
  // its pause, and goes on.
  { wait: 0.5 },
  { background: true },
  { until: 'pausePopup', active: true, seconds: 2 },
  // The game stands still under the pause: the popup's pop-in takes real time.
  { sleep: 1 },
  { tap: 'pausePopup/resumeBtn' },
  { until: 'pausePopup', active: false, seconds: 5 },
  { until: 'winPanel', active: true, seconds: 15 },
];
const RUN_TRIES = 4;

// Lost: through the fail popup and whatever advert comes, back to the home screen's PLAY.
async function backHome(page) {
  const ways = ['homeScreenPanel/startBtn', 'testAdvert/closeBtn', 'failPopup/closeBtn', 'pausePopup/homeBtn'];
  for (let step = 0; step < 8; step++) {
    const seen = await firstActive(page, ways, 20);
    if (!seen) return false;
    if (seen === ways[0]) return true;
    await new Promise((resolve) => setTimeout(resolve, 500));
    await tapObject(page, seen);
  }
  return false;
}

async function winUsaOne(page) {
  for (let attempt = 1; attempt <= RUN_TRIES; attempt++) {
    // A wait that cannot end (the game frozen under a pause that did not go) is a lost run too.
    if (await play(page, PHONE_RUN, true).catch(() => false)) return attempt;
    if (await firstActive(page, ['pausePopup/resumeBtn'], 1)) await tapObject(page, 'pausePopup/resumeBtn');
    await page.evaluate(() => window.tiptoeFinger && window.tiptoeTouch('touchend', 0, 0)).catch(() => {});
    if (!(await backHome(page))) break;
  }
  return 0;
}


const addressOf = (options, extra = '') => `${url}?${options.map((o) => `arg=${encodeURIComponent(o)}`).join('&')}${extra}`;

async function usaLevelOf(page) {
  const record = await page.evaluate(
    (file) => (FS.analyzePath(file).exists ? FS.readFile(file, { encoding: 'utf8' }) : ''), RECORD_FILE);
  try {
    return JSON.parse(JSON.parse(record).PlayerData).usaLevel;
  } catch {
    return undefined;
  }
}

// The first of `paths` to be active within `seconds` of real time (game time stands still
// while an advert shows), or undefined.
async function firstActive(page, paths, seconds) {
  try {
    const found = await page.waitForFunction((list) => {
      if (!window.Module?.calledRun) return false;
      return list.find((p) => JSON.parse(Module.ccall('tiptoe_probe', 'string', ['string'], [p])).active) || false;
    }, { polling: 100, timeout: seconds * 1000 }, paths);
    return await found.jsonValue();
  } catch {
    return undefined;
  }
}

// From a page's start to its home screen's PLAY, closing the start-up advert by touch if one
// comes; whether PLAY showed.
async function reachHome(page) {
  if ((await firstActive(page, ['testAdvert/closeBtn', 'homeScreenPanel/startBtn'], 60)) === 'testAdvert/closeBtn') {
    await tapObject(page, 'testAdvert/closeBtn');
  }
  return (await firstActive(page, ['homeScreenPanel/startBtn'], 20)) !== undefined;
}

async function phonePage(context, phone) {
  const page = await context.newPage();
  await page.setViewport({ width: phone.width, height: phone.height, deviceScaleFactor: phone.scale, isMobile: true,
    hasTouch: true, isLandscape: !!phone.landscape });
  const cdp = await page.createCDPSession();
  try {
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: phone.insets });
  } catch {
    // An older Chromium cannot emulate a notch; the page then has no insets.
  }
  page.on('pageerror', (error) => fail(`${phone.name}: the page threw: ${error.message}`));
  page.on('console', (message) => pageLog.push(message.text()));
  await page.evaluateOnNewDocument(withRemoteConfig, REMOTE_CONFIG);
  return page;
}

// The page's own cards (loading, a problem, another tab, goodbye): which one shows, and its text.
const shownCard = (page) =>
  page.evaluate(() => {
    const card = [...document.querySelectorAll('.card')].find((c) => !c.hidden);
    return card ? { id: card.id, text: card.innerText.replace(/\s+/g, ' ').trim() } : null;
  });

async function waitForCard(page, id, seconds) {
  try {
    await page.waitForFunction((want) => document.getElementById(want) && !document.getElementById(want).hidden,
      { timeout: seconds * 1000 }, id);
    return true;
  } catch {
    return false;
  }
}

async function shoot(page, name) {
  const file = path.join(out, 'phones', `${name}.png`);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  await page.screenshot({ path: file });
}

async function playPhone(phone) {
  const context = await browser.createBrowserContext();
  let page;
  try {
    page = await phonePage(context, phone);
    await page.goto(addressOf(PHONE_OPTIONS));
    let tries = 0;
    const fps = await framesPerSecond(page, async () => {
      if (await play(page, PHONE_VISIT)) tries = await winUsaOne(page);
    });
    if (!tries) {
      fail(`${phone.name}: USA level 1 was not won in ${RUN_TRIES} runs`);
      await shoot(page, `${phone.name}-lost`);
      return;
    }
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height };
    });
    const filled = phone.landscape ? canvas.cssHeight === phone.height && canvas.cssWidth < phone.width / 2
      : canvas.cssWidth === phone.width && canvas.cssHeight === phone.height;
    if (filled) say(`${phone.name}: the canvas covers ${canvas.cssWidth}x${canvas.cssHeight} CSS pixels at ${canvas.width}x${canvas.height}`);
    else fail(`${phone.name}: the canvas covers ${canvas.cssWidth}x${canvas.cssHeight} of ${phone.width}x${phone.height}`);
    say(`${phone.name}: the advert closed, a tab opened and USA level 1 won by touch, in run ${tries} ` +
      `(${fps.toFixed(0)} frames a second)`);
    await shoot(page, `${phone.name}-win`);

    // At once after the win: a reload keeps it.
    await page.reload();
    await reachHome(page);
    const level = await usaLevelOf(page);
    if (level === 2) say(`${phone.name}: a reload right after the win keeps it (next USA level 2)`);
    else fail(`${phone.name}: after a reload right after the win the next USA level is ${level}`);
    await shoot(page, `${phone.name}-home`);
    if (phone.landscape) return;

    // Turned on its side and back: a column, then the whole screen again.
    const viewport = page.viewport();
    const canvasBox = () => page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { width: r.width, height: r.height };
    });
    await page.setViewport({ ...viewport, width: phone.height, height: phone.width, isLandscape: true });
    await new Promise((resolve) => setTimeout(resolve, 500));
    const turned = await canvasBox();
    await shoot(page, `${phone.name}-turned`);
    await page.setViewport(viewport);
    await new Promise((resolve) => setTimeout(resolve, 500));
    const back = await canvasBox();
    if (turned.width < turned.height && back.width === phone.width && back.height === phone.height) {
      say(`${phone.name}: turned, the game is a ${turned.width.toFixed(0)}x${turned.height} column; back upright, the whole screen`);
    } else {
      fail(`${phone.name}: turned the canvas is ${JSON.stringify(turned)}, back upright ${JSON.stringify(back)}`);
    }

    // A second tab: it does not play, and never writes over the first one's record.
    const second = await phonePage(context, phone);
    await second.goto(addressOf(PHONE_OPTIONS));
    if (await waitForCard(second, 'elsewhere', 30)) {
      say(`${phone.name}: a second tab says "${(await shownCard(second)).text}"`);
      await shoot(second, `${phone.name}-second-tab`);
    } else {
      fail(`${phone.name}: a second tab shows ${JSON.stringify(await shownCard(second))}`);
    }
    await second.close();

    // Offline, a second visit reaches the home screen from the kept files.
    await page.setOfflineMode(true);
    await page.reload();
    if (await reachHome(page)) say(`${phone.name}: offline, a second visit reaches the home screen`);
    else fail(`${phone.name}: offline, a second visit does not reach the home screen`);
    await page.setOfflineMode(false);
  } catch (error) {
    if (page) await shoot(page, `${phone.name}-failed`).catch(() => {});
    throw error;
  } finally {
    await context.close();
  }
}

// A browser without WebAssembly, and downloads that fail: each a message and a retry button.
async function cannotStart() {
  const cases = [
    { name: 'no WebAssembly', before: () => delete window.WebAssembly },
    { name: 'index.data missing', missing: 'index.data' },
    { name: 'index.wasm missing', missing: 'index.wasm' },
  ];
  for (const c of cases) {
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      const pageErrors = [];
      page.on('pageerror', (error) => pageErrors.push(error.message));
      // The page's own requests, not its offline copy's, are the ones that fail.
      await page.setBypassServiceWorker(true);
      if (c.before) await page.evaluateOnNewDocument(c.before);
      if (c.missing) {
        await page.setRequestInterception(true);
        page.on('request', (request) => {
          if (request.url().split('?')[0].endsWith(c.missing)) request.respond({ status: 404, body: 'not found' });
          else request.continue();
        });
      }
      await page.goto(addressOf(OPTIONS));
      const shown = (await waitForCard(page, 'problem', 30)) ? await shownCard(page) : await shownCard(page);
      const retry = await page.$('#problem:not([hidden]) #retry');
      if (shown?.id === 'problem' && retry) say(`${c.name}: "${shown.text}"`);
      else fail(`${c.name}: the page shows ${JSON.stringify(shown)} (${pageErrors.join('; ')})`);
      await shoot(page, `cannot-start-${c.missing ?? 'no-wasm'}`);
    } finally {
      await context.close();
    }
  }
}

// The time to the loading scene (the game's first frame) on a phone network of 9 Mbit/s.
async function slowNetwork() {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 40, downloadThroughput: (9e6 / 8), uploadThroughput: (2e6 / 8) });
    const opened = Date.now();
    await page.goto(addressOf(OPTIONS));
    if (await waitUntilActive(page, 'loadingScenceBar', true, 120)) {
      say(`9 Mbit/s: the loading scene ${((Date.now() - opened) / 1000).toFixed(1)} s after the page was opened`);
    } else {
      fail('9 Mbit/s: the loading scene did not show');
    }
  } finally {
    await context.close();
  }
}

const { server, url } = await serve();
const profile = fs.mkdtempSync(path.join(out, 'chromium-profile-'));
const launch = (folder) => puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: browserFlags(folder),
  headless: true,
  defaultViewport: { width: WIDTH, height: HEIGHT, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
});
let browser = await launch(profile);
const comparerProfile = fs.mkdtempSync(path.join(out, 'chromium-comparer-'));
const comparer = await launch(comparerProfile);
try {
  const openPage = async () => {
    const opened = await browser.newPage();
    opened.on('pageerror', (error) => fail(`the page threw: ${error.message}`));
    opened.on('console', (message) => pageLog.push(message.text()));
    return opened;
  };
  let page = await openPage();
  const opened = Date.now();
  await page.goto(addressOf(OPTIONS));
  if (await waitUntilActive(page, 'homeScreenPanel', true, 15)) {
    say(`home screen ${((Date.now() - opened) / 1000).toFixed(1)} s after the page was opened`);
  }
  const fps = await framesPerSecond(page, () => play(page, FIRST_VISIT));
  say(`540x960: ${fps.toFixed(0)} frames a second through the run`);

  // The browser killed outright a moment after the win, then started again on its profile.
  const killed = new Promise((resolve) => browser.process().once('exit', resolve));
  browser.process().kill('SIGKILL');
  await killed;
  browser = await launch(profile);
  page = await openPage();
  await page.goto(addressOf(OPTIONS));
  if (await play(page, RETURN_VISIT)) {
    const usaLevel = await usaLevelOf(page);
    if (usaLevel === 2) say('the record kept the won level through a killed browser (next USA level 2)');
    else fail(`the record after a killed browser does not hold the won level (next USA level ${usaLevel})`);
  }
  // The sounds are OGG Vorbis on the page: every clip must have been read.
  const unread = pageLog.filter((line) => /audio clip .* cannot be read|audio off/.test(line));
  if (unread.length) fail(`the page's sounds: ${unread.slice(0, 3).join('; ')}`);
  else say('every sound clip was read');
  await page.close();

  for (const phone of PHONES) {
    try {
      await playPhone(phone);
    } catch (error) {
      fail(`${phone.name}: ${error.message}`);
    }
  }
  await cannotStart();
  await slowNetwork();
} finally {
  await browser.close();
  await comparer.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
  fs.rmSync(comparerProfile, { recursive: true, force: true });
}
let sent = 0;
for (const file of fs.readdirSync(site).filter((f) => !f.endsWith('.gz')).sort()) {
  const bytes = fs.statSync(path.join(site, file)).size;
  const gzip = path.join(site, `${file}.gz`);
  const compressed = fs.existsSync(gzip) ? fs.statSync(gzip).size : bytes;
  sent += compressed;
  say(`${file}: ${bytes} bytes, ${compressed} sent compressed`);
}
say(`the page: ${(sent / 1e6).toFixed(2)} MB sent compressed`);
say(failures.length ? `${failures.length} failed` : 'passed');
process.exit(failures.length ? 1 : 0);
