// The three browser engines that people meet the page in, each behind the
// same small interface, so that one suite (every-engine.mjs) runs in all of
// them: Debian's Chromium over its DevTools protocol and Debian's Firefox
// ESR over WebDriver BiDi, both through Puppeteer, and WebKitGTK's
// MiniBrowser, the engine of Safari, through its WebDriver, on the X display
// in DISPLAY.
//
// launchEngine(name, settings) starts one. settings.dark asks for a dark
// colour scheme, settings.minimumFontSize for a reader's minimum font size
// (not in MiniBrowser, which cannot be given one). engine.open(url, { width,
// height, zoom, loading }) gives a page, with its own storage, on a screen of
// that size in device pixels, zoomed in by zoom (2 for 200 %, where a CSS
// pixel takes two device pixels; not in MiniBrowser, whose driver cannot
// zoom); with loading, as soon as the page has begun to load, not once it
// has loaded (for a server that holds the rest of it back):
//   goto(url)              a new address, loaded
//   evaluate(fn, ...args)  fn's result, run in the page
//   waitFor(fn, ...args)   waits until fn, run in the page, is true
//   click(selector), press('Control+a'), type(text)   as a person does
//   drag(from, to)         the mouse's button held from one point of the
//                          viewport, { x, y }, to another
//   pdf()                  the page printed to A4, or null where the
//                          engine's driver cannot print
//   closed()               whether the page has closed itself
//   viewport               its { width, height }: MiniBrowser's window is
//                          never narrower than its tool bar, 447 pixels
//   close()
import { spawn } from 'node:child_process';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { browserOptions } from './browser.mjs';
import { puppeteer } from './packages.mjs';

// Waits until check() gives something true, and gives that.
export async function until(check, what, timeout = 15_000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check().catch(() => false);
    if (value) {
      return value;
    }
    if (Date.now() > end) {
      throw new Error(`timed out waiting for ${what}`);
    }
    await sleep(50);
  }
}

// What every engine's page shares: waiting on the page, and keys given as
// "Control+Shift+a" pressed in order and let go in reverse.
function withCommonParts(page) {
  return {
    ...page,
    waitFor: (fn, ...args) => until(() => page.evaluate(fn, ...args), fn.toString()),
    press: (keys) => {
      const parts = keys.length > 1 ? keys.split(/\+(?!$)/) : [keys];
      return page.pressKeys(parts.slice(0, -1), parts.at(-1));
    },
  };
}

async function launchThroughPuppeteer(options) {
  const browser = await puppeteer.launch({ headless: true, ...options });
  return {
    version: await browser.version(),
    async open(url, { width = 800, height = 600, zoom = 1, loading = false } = {}) {
      const context = await browser.createBrowserContext();
      const viewport = { width: Math.round(width / zoom), height: Math.round(height / zoom) };
      let page;
      if (browser.protocol === 'cdp') {
        // Puppeteer's new page in Chromium starts blank, an entry in the
        // tab's history before the page; a link opens a tab with the page.
        const session = await browser.target().createCDPSession();
        const opened = context.waitForTarget((target) => target.url() === url);
        await session.send('Target.createTarget', { url, browserContextId: context.id });
        await session.detach();
        page = await (await opened).page();
        await page.setViewport({ ...viewport, deviceScaleFactor: zoom });
        if (!loading) {
          await page.waitForFunction(() => document.readyState === 'complete');
        }
      } else {
        page = await context.newPage();
        await page.setViewport({ ...viewport, deviceScaleFactor: zoom });
        const loaded = page.goto(url);
        if (loading) {
          loaded.catch(() => {}); // ends when the page has loaded, or with the page
        } else {
          await loaded;
        }
      }
      return withCommonParts({
        viewport,
        goto: (address) => page.goto(address),
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        click: (selector) => page.click(selector),
        async drag(from, to) {
          await page.mouse.move(from.x, from.y);
          await page.mouse.down();
          await page.mouse.move(to.x, to.y, { steps: 10 });
          await page.mouse.up();
        },
        async pressKeys(modifiers, key) {
          for (const modifier of modifiers) {
            await page.keyboard.down(modifier);
          }
          await page.keyboard.press(key);
          for (const modifier of [...modifiers].reverse()) {
            await page.keyboard.up(modifier);
          }
        },
        type: (text) => page.keyboard.type(text),
        pdf: () => page.pdf({ format: 'A4' }),
        closed: async () => page.isClosed(),
        close: () => context.close(),
      });
    },
    close: () => browser.close(),
  };
}

// Chromium takes its minimum font size from its profile's preferences.
async function launchChromium({ dark = false, minimumFontSize } = {}) {
  const profile = await mkdtemp(join(tmpdir(), 'zifferwerk-chromium-'));
  if (minimumFontSize) {
    await mkdir(join(profile, 'Default'));
    await writeFile(
      join(profile, 'Default', 'Preferences'),
      JSON.stringify({ webkit: { webprefs: { minimum_font_size: minimumFontSize } } }),
    );
  }
  const engine = await launchThroughPuppeteer({
    browser: 'chrome',
    executablePath: browserOptions.executablePath,
    args: [...browserOptions.args, ...(dark ? ['--force-dark-mode'] : [])],
    userDataDir: profile,
  });
  return {
    ...engine,
    close: async () => {
      await engine.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

function launchFirefox({ dark = false, minimumFontSize } = {}) {
  return launchThroughPuppeteer({
    browser: 'firefox',
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
    extraPrefsFirefox: {
      'layout.css.prefers-color-scheme.content-override': dark ? 0 : 1,
      ...(minimumFontSize ? { 'font.minimum-size.x-western': minimumFontSize } : {}),
    },
  });
}

// WebDriver's names for the keys that are not characters.
const webDriverKeys = {
  Backspace: '\uE003',
  Tab: '\uE004',
  Enter: '\uE007',
  Shift: '\uE008',
  Control: '\uE009',
  Alt: '\uE00A',
  Escape: '\uE00C',
  PageUp: '\uE00E',
  PageDown: '\uE00F',
  End: '\uE010',
  Home: '\uE011',
  ArrowLeft: '\uE012',
  ArrowUp: '\uE013',
  ArrowRight: '\uE014',
  ArrowDown: '\uE015',
  Delete: '\uE017',
  F5: '\uE035',
  Meta: '\uE03D',
};
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

// A free port on this machine for the driver: the kernel's pick for a
// listener that is closed at once.
async function freePort() {
  const server = createServer();
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const { port } = server.address();
  await new Promise((done) => server.close(done));
  return port;
}

// Each page is a WebDriver session of its own: a MiniBrowser of its own,
// whose storage ends with it.
async function launchWebKit({ dark = false, minimumFontSize } = {}) {
  if (minimumFontSize) {
    throw new Error('MiniBrowser cannot be given a minimum font size');
  }
  const port = await freePort();
  const driver = spawn(process.env.WEBKIT_WEBDRIVER ?? 'WebKitWebDriver', [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  const exited = new Promise((done) => driver.once('exit', done));
  const base = `http://127.0.0.1:${port}`;
  const send = async (method, path, body, signal) => {
    const response = await fetch(`${base}${path}`, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body && JSON.stringify(body),
      signal,
    });
    const { value } = await response.json();
    if (!response.ok) {
      throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
    }
    return value;
  };
  await until(() => send('GET', '/status').then((status) => status.ready), 'WebKitWebDriver');
  const browserArgs = ['--automation', ...(dark ? ['--dark-mode'] : [])];
  // The driver never answers when MiniBrowser cannot start (its output
  // says why), so a session that takes far longer than the usual second is
  // an error.
  const newSession = ({ loading = false } = {}) =>
    send(
      'POST',
      '/session',
      {
        capabilities: {
          alwaysMatch: {
            browserName: 'MiniBrowser',
            // Every command waits until the page has loaded, unless told not to.
            pageLoadStrategy: loading ? 'none' : 'normal',
            'webkitgtk:browserOptions': { binary: process.env.WEBKIT_MINIBROWSER, args: browserArgs },
          },
        },
      },
      AbortSignal.timeout(30_000),
    ).catch((error) => {
      throw error.name === 'TimeoutError' ? new Error('MiniBrowser did not start within 30 seconds') : error;
    });
  const stopDriver = async () => {
    driver.kill();
    await exited;
  };
  const first = await newSession().catch(async (error) => {
    await stopDriver();
    throw error;
  });
  await send('DELETE', `/session/${first.sessionId}`);
  return {
    version: `WebKitGTK ${first.capabilities.browserVersion}`,
    async open(url, { width = 800, height = 600, zoom = 1, loading = false } = {}) {
      if (zoom !== 1) {
        throw new Error('WebKitWebDriver cannot zoom');
      }
      const { sessionId } = await newSession({ loading });
      const session = (method, path, body) => send(method, `/session/${sessionId}${path}`, body);
      const evaluate = async (fn, ...args) => {
        const script = `const done = arguments[arguments.length - 1];
          Promise.resolve(arguments[0]).then((args) => (${fn})(...args)).then(
            (value) => done({ value }),
            (error) => done({ error: String(error && error.stack || error) }));`;
        const result = await session('POST', '/execute/async', { script, args: [args] });
        if (result.error) {
          throw new Error(result.error);
        }
        return result.value;
      };
      // Every key pressed is let go in the same actions.
      const sendKeys = (keys) =>
        session('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: keys }] });
      const keyValue = (key) => webDriverKeys[key] ?? key;
      await session('POST', '/timeouts', { script: 120_000 });
      // The window is the viewport and MiniBrowser's bar above it.
      const rect = await session('POST', '/window/rect', { width, height });
      const inner = await evaluate(() => [innerWidth, innerHeight]);
      const outer = { width: width + rect.width - inner[0], height: height + rect.height - inner[1] };
      // With no window manager, the keyboard's focus is in the window under
      // the pointer, which the X server puts in the middle of the screen.
      const screenSize = await evaluate(() => [screen.width, screen.height]);
      const middle = { x: Math.round((screenSize[0] - outer.width) / 2), y: Math.round((screenSize[1] - outer.height) / 2) };
      await session('POST', '/window/rect', { ...outer, ...middle });
      const [shownWidth, shownHeight] = await evaluate(() => [innerWidth, innerHeight]);
      await session('POST', '/url', { url });
      return withCommonParts({
        viewport: { width: shownWidth, height: shownHeight },
        goto: (address) => session('POST', '/url', { url: address }),
        evaluate,
        async click(selector) {
          const element = await session('POST', '/element', { using: 'css selector', value: selector });
          await session('POST', `/element/${element[elementKey]}/click`, {});
        },
        drag: (from, to) =>
          session('POST', '/actions', {
            actions: [
              {
                type: 'pointer',
                id: 'mouse',
                parameters: { pointerType: 'mouse' },
                actions: [
                  { type: 'pointerMove', x: Math.round(from.x), y: Math.round(from.y) },
                  { type: 'pointerDown', button: 0 },
                  { type: 'pointerMove', x: Math.round(to.x), y: Math.round(to.y), duration: 200 },
                  { type: 'pointerUp', button: 0 },
                ],
              },
            ],
          }),
        pressKeys: (modifiers, key) =>
          sendKeys([
            ...[...modifiers, key].map((name) => ({ type: 'keyDown', value: keyValue(name) })),
            ...[...modifiers, key].reverse().map((name) => ({ type: 'keyUp', value: keyValue(name) })),
          ]),
        type: (text) =>
          sendKeys([...text].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }])),
        pdf: () => null, // WebKitWebDriver has no print command
        closed: () => session('GET', '/window').then(
          () => false,
          () => true,
        ),
        close: () => session('DELETE', ''),
      });
    },
    close: stopDriver,
  };
}

const launchers = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit };

export function launchEngine(name, settings) {
  if (!Object.hasOwn(launchers, name)) {
    throw new Error(`no engine "${name}": one of ${Object.keys(launchers).join(', ')}`);
  }
  return launchers[name](settings);
}
