// The site as it is delivered: opened from its folder, served over HTTP,
// used offline after the first visit, installable, and loading nothing from
// anywhere else.
import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';
import { fileUrl, launchBrowser, openPage, serveSite, settle, windowState } from './browser.mjs';

let browser;

before(async () => {
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
});

// Runs a test against the site served for it alone, and stops the server
// whatever the test's outcome.
async function withSite(test) {
  const site = await serveSite();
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
  assert.equal(await page.textContent('#messageText'), 'Ende des Algorithmus erreicht.');
  await page.click('#messageOk');
  await settle(page);
  return (await windowState(page)).lines.length;
}

it('runs when opened from its folder, within its security policy', { timeout: 120_000 }, async () => {
  const page = await openPage(browser, fileUrl);
  assert.equal(await runAllSteps(page), 30);
  assert.deepEqual(page.problems, []); // a policy violation is reported as an error
  await page.context().close();
});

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
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/);
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'/);
    await context.close();
  }));

it('starts and calculates offline after the first visit', { timeout: 120_000 }, () =>
  withSite(async (site) => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(site.url);
    await page.waitForSelector('#Button1:enabled');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await site.stop(); // the network is gone; stopping again does no harm
    await page.reload();
    await page.waitForSelector('#Button1:enabled');
    assert.equal(await runAllSteps(page), 30);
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
