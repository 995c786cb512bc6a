// The site as it is delivered: opened from its folder, served over HTTP,
// used offline after the first visit, installable, and loading nothing from
// anywhere else.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readdir, readFile, rm, utimes, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, it } from 'node:test';
import {
  assembleSite,
  fileUrl,
  folderSize,
  launchBrowser,
  messages,
  openPage,
  pageFolder,
  sentBodies,
  serveSite,
  settle,
  siteFolder,
  windowState,
} from './browser.mjs';
import { AxeBuilder } from './packages.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

// Runs a test against the site served for it alone, and stops the server
// whatever the test's outcome.
async function withSite(test, options = {}) {
  const site = await serveSite(options);
  try {
    await test(site);
  } finally {
    await site.stop();
  }
}

// One all-steps run of 1, as a person does it; returns the number of lines.
async function runAllSteps(page) {
  await page.check('#RadioGroup1 input[value="1"]');
  await page.click('#Button1');
  await page.waitForSelector('#message[open]');
  assert.equal(await page.textContent('#messageText'), messages.end);
  await page.click('#messageOk');
  await settle(page);
  return (await windowState(page)).lines.length;
}

it('runs when opened from its folder, within its security policy', { timeout: 120_000 }, async () => {
  const page = await openPage(browser, fileUrl);
  assert.equal(await runAllSteps(page), 30);
  assert.deepEqual(page.problems, []); // a policy violation is reported as an error
  // A browser refuses a manifest from a folder, with an error: none is named.
  assert.equal(await page.locator('link[rel="manifest"]').count(), 0);
  await page.context().close();
});

it('says in German why it cannot calculate, without JavaScript or WebAssembly', { timeout: 120_000 }, () =>
  withSite(async (site) => {
    const withoutScript = await browser.newContext({ javaScriptEnabled: false });
    const plain = await withoutScript.newPage();
    await plain.goto(site.url);
    assert.match(await plain.locator('.no-script').innerText(), /^Zifferwerk rechnet mit JavaScript\./);
    assert.equal(await plain.isDisabled('#Button1'), true);
    await withoutScript.close();

    const context = await browser.newContext();
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    await page.addInitScript(() => {
      const refuse = () => {
        throw new WebAssembly.CompileError('WebAssembly.Module(): disabled here');
      };
      WebAssembly.Module = refuse;
      WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError('disabled here'));
    });
    await page.goto(site.url);
    await page.waitForSelector('#message[open]');
    const text = await page.textContent('#messageText');
    assert.match(text, /^Zifferwerk kann in diesem Browser nicht rechnen/);
    assert.doesNotMatch(text, /WebAssembly\.Module|disabled|Error/);
    assert.equal(await page.getAttribute('#message', 'role'), 'alertdialog');
    assert.equal(await page.isDisabled('#Button1'), true);
    // Nothing is on its way: a screen reader is not told to wait.
    assert.equal(await page.getAttribute('#Form1 .client', 'aria-busy'), 'false');
    assert.deepEqual(problems, []); // no rejection left unhandled
    await context.close();
  }));

it('loads only its own files over HTTP, and nothing from another origin', { timeout: 120_000 }, () =>
  withSite(async (site) => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const requested = [];
    context.on('request', (request) => requested.push(request.url()));
    const violations = [];
    page.on('console', (message) => message.type() === 'error' && violations.push(message.text()));
    await page.goto(site.url);
    await page.waitForSelector('#Button1:enabled');
    assert.equal(await runAllSteps(page), 30);
    const origin = new URL(site.url).origin;
    const foreign = requested.filter((url) => !url.startsWith('data:') && new URL(url).origin !== origin);
    assert.deepEqual(foreign, []);
    assert.deepEqual(violations, []);
    const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
    // The key filter in the head, the window's script at the end: each by its hash.
    assert.match(policy, /script-src 'wasm-unsafe-eval'( 'sha256-[A-Za-z0-9+/]+=*'){2};/);
    assert.match(policy, /style-src 'sha256-[A-Za-z0-9+/]+=*';/);
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'/);
    await context.close();
  }));

// Calculating offline is every engine's (every-engine.mjs); a new tab is
// what only Chromium's protocol follows here.
it('opens its help page offline after the first visit', { timeout: 120_000 }, () =>
  withSite(async (site) => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(site.url);
    await page.waitForSelector('#Button1:enabled');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await site.stop(); // the network is gone; stopping again does no harm
    await page.reload();
    await page.waitForSelector('#Button1:enabled');
    const [help] = await Promise.all([
      context.waitForEvent('page'),
      page.click('#Hilfe1').then(() => page.click('#Hilfe2')),
    ]);
    await help.waitForLoadState();
    assert.equal(await help.title(), 'Zifferwerk – Hilfe');
    await context.close();
  }));

it('describes itself as an installable German app with its icons', { timeout: 120_000 }, () =>
  withSite(async (site) => {
    const page = await openPage(browser, site.url);
    const manifestUrl = new URL(await page.getAttribute('link[rel="manifest"]', 'href'), site.url);
    const manifest = await (await fetch(manifestUrl)).json();
    assert.equal(manifest.name, 'Zifferwerk');
    assert.equal(manifest.lang, 'de');
    assert.equal(manifest.display, 'standalone');
    const sizes = manifest.icons.map((icon) => icon.sizes);
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'));
    for (const icon of manifest.icons) {
      const response = await fetch(new URL(icon.src, manifestUrl));
      assert.equal(response.status, 200, icon.src);
      assert.equal(response.headers.get('content-type'), icon.type, icon.src);
    }
    const favicon = await page.getAttribute('link[rel="icon"]', 'href');
    assert.equal((await fetch(new URL(favicon, site.url))).status, 200);
    await page.context().close();
  }));

async function setTimes(folder, time) {
  for (const entry of await readdir(folder, { withFileTypes: true, recursive: true })) {
    await utimes(join(entry.parentPath ?? entry.path, entry.name), time, time);
  }
}

it('keeps every file on a first visit, and on an update sends only what changed', { timeout: 180_000 }, async (t) => {
  const folder = await mkdtemp(join(tmpdir(), 'zifferwerk-deployed-'));
  const log = [];
  const site = await serveSite({ folder, log });
  const context = await browser.newContext();
  try {
    await cp(siteFolder, folder, { recursive: true });
    const deployed = new Date(Date.now() - 3600 * 1000);
    await setTimes(folder, deployed);
    const page = await context.newPage();
    await page.goto(site.url);
    await page.waitForSelector('#Button1:enabled');
    const kept = () =>
      page.evaluate(async () => {
        const names = await window.caches.keys();
        const cache = await window.caches.open(names[0]);
        return { names, files: (await cache.keys()).map((request) => new URL(request.url).pathname).sort() };
      });
    await page.evaluate(() => navigator.serviceWorker.ready);
    // Each body sent once is every engine's check (every-engine.mjs).
    const first = log.splice(0);
    t.diagnostic(`first visit: ${first.join(', ')}`);
    assert.ok(!first.some((line) => line.includes('/index.html')), 'the page asked for again as /index.html');
    const before = await kept();
    const siteFiles = (await readdir(siteFolder, { recursive: true, withFileTypes: true }))
      .filter((entry) => entry.isFile() && entry.name !== 'sw.js' && entry.name !== 'index.html')
      .map((entry) => `/${join(entry.parentPath ?? entry.path, entry.name).slice(siteFolder.length + 1)}`);
    assert.deepEqual(before.files, ['/', '/.zifferwerk-contents.json', ...siteFiles].sort());

    // A new build in which only the help page changed, put in place so that
    // the server's validators miss it: its time is the old one, and the
    // server answers the worker's conditional request with 304.
    const help = join(folder, 'hilfe.html');
    await writeFile(help, (await readFile(help, 'utf8')).replace('</main>', '<p>Neu.</p></main>'));
    await assembleSite(folder);
    await utimes(help, deployed, deployed);
    await page.reload();
    await page.waitForSelector('#Button1:enabled');
    // The new build's worker has its cache, and the old one's is gone.
    for (let names = before.names; names.length !== 1 || names[0] === before.names[0]; ) {
      await page.waitForTimeout(100);
      names = await page.evaluate(() => window.caches.keys());
    }
    const update = log.splice(0);
    t.diagnostic(`update: ${update.join(', ')}`);
    assert.ok(update.includes('GET /hilfe.html 304'), 'the validators did not miss the change');
    assert.deepEqual(sentBodies(update).sort(), ['/hilfe.html', '/sw.js']);
    const after = await kept();
    assert.deepEqual(after.files, before.files);
    const newHelp = await page.evaluate(async (name) => {
      const cache = await window.caches.open(name);
      return (await (await cache.match('hilfe.html')).text()).includes('<p>Neu.</p>');
    }, after.names[0]);
    assert.equal(newHelp, true);
    // The page under both its names, offline.
    await site.stop();
    for (const path of ['', 'index.html']) {
      await page.goto(new URL(path, site.url).href);
      await page.waitForSelector('#Button1:enabled');
    }
  } finally {
    await context.close();
    await site.stop();
    await rm(folder, { recursive: true, force: true });
  }
});

it('brings a new build to those who visited before, within two reloads', { timeout: 180_000 }, async (t) => {
  // The first build, a month old, on a server that sends no cache headers:
  // the browser may keep its files for days without asking.
  const folder = await mkdtemp(join(tmpdir(), 'zifferwerk-deployed-'));
  const changedPage = await mkdtemp(join(tmpdir(), 'zifferwerk-changed-'));
  const log = [];
  const site = await serveSite({ folder, cacheControl: null, log });
  const context = await browser.newContext();
  try {
    await cp(siteFolder, folder, { recursive: true });
    await setTimes(folder, new Date(Date.now() - 30 * 24 * 3600 * 1000));
    const page = await context.newPage();
    await page.goto(site.url);
    await page.waitForSelector('#Button1:enabled');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector('#Button1:enabled');
    assert.equal(await page.title(), 'Zifferwerk');
    t.diagnostic(`first visits: ${log.splice(0).join(', ')}`);

    // A build of changed source put over it.
    await cp(pageFolder, changedPage, { recursive: true });
    const template = join(changedPage, 'index.html.in');
    const source = await readFile(template, 'utf8');
    await writeFile(template, source.replace('</title>', ', neu</title>'));
    await assembleSite(folder, { page: changedPage });

    // The first reload still shows the kept build and finds the new one,
    // which takes over once it has all its files; the second shows it.
    await page.addInitScript(() => {
      navigator.serviceWorker.addEventListener('controllerchange', () => {
        window.newWorkerInCharge = true;
      });
    });
    for (const reload of [1, 2]) {
      await page.reload();
      await page.waitForSelector('#Button1:enabled');
      t.diagnostic(`reload ${reload}: "${await page.title()}"; ${log.splice(0).join(', ')}`);
      if ((await page.title()) === 'Zifferwerk, neu') {
        break;
      }
      await page.waitForFunction(() => window.newWorkerInCharge === true);
      t.diagnostic(`the new build's worker took over: ${log.splice(0).join(', ')}`);
    }
    assert.equal(await page.title(), 'Zifferwerk, neu');
    assert.equal(await runAllSteps(page), 30);
    // The old build's cache is gone; the new one holds the new page.
    const caches = await page.evaluate(async () => {
      const names = await window.caches.keys();
      const kept = await (await window.caches.open(names[0])).match('./');
      return { names, title: (await kept.text()).match(/<title>(.*)<\/title>/)[1] };
    });
    assert.equal(caches.names.length, 1);
    assert.equal(caches.title, 'Zifferwerk, neu');
  } finally {
    await context.close();
    await site.stop();
    await rm(folder, { recursive: true, force: true });
    await rm(changedPage, { recursive: true, force: true });
  }
});

it('has a help page that fits a phone, passes axe\'s best practices and has its icon', { timeout: 120_000 }, () => {
  const log = [];
  return withSite(async (site) => {
    const context = await browser.newContext({ viewport: { width: 320, height: 568 }, isMobile: true });
    const page = await context.newPage();
    await page.goto(new URL('hilfe.html', site.url).href);
    // Its icon is inside it: the browser asks the server for no other.
    assert.match(await page.getAttribute('link[rel="icon"]', 'href'), /^data:image\/svg\+xml,/);
    // Until the network has been quiet for a while: any request for an icon
    // would have been sent by then.
    await page.waitForLoadState('networkidle');
    assert.deepEqual(log, ['GET /hilfe.html 200']);
    const results = await new AxeBuilder({ page })
      .withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'])
      .analyze();
    assert.deepEqual(results.violations.map((violation) => `${violation.id}: ${violation.help}`), []);
    assert.equal(await page.locator('main').count(), 1);
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= 320, `the page is ${width} pixels wide`);
    const text = await page.locator('main').innerText();
    assert.match(text, /im Browser/i); // what "beenden" does there
    await context.close();
  }, { log });
});

it('weighs no more than 100 KB in all its files, the help page with its map included', async () => {
  const bytes = await folderSize(siteFolder);
  assert.ok(bytes <= 100_000, `the site is ${bytes} bytes`);
});
