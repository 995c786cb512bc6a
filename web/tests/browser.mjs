// What the browser tests share: the built site, served over HTTP from this
// machine or opened from its folder, its texts and runs, and Debian's
// Chromium through Playwright for the tests that need Chromium's protocol
// (every engine's own driver is in engines.mjs).
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { readdir, readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { after, before } from 'node:test';
import { idleInPage, luminancesInPage, windowStateInPage } from './in-page.mjs';
import { chromium } from './packages.mjs';

// The site as it ships (the web zip, unpacked by the fixture "web_unpack"),
// the page's sources, and the calculation's WebAssembly as the build made it.
const here = fileURLToPath(new URL('.', import.meta.url));
const buildFolder = join(here, '../../build-web');
export const siteFolder = resolve(
  process.env.ZIFFERWERK_WEB_SITE ?? join(buildFolder, `unpacked/zifferwerk-${process.env.ZIFFERWERK_VERSION}-web`),
);
export const pageFolder = join(here, '../page');

// The bytes of every file in a folder and its subfolders.
export async function folderSize(folder) {
  let bytes = 0;
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    bytes += entry.isDirectory() ? await folderSize(path) : (await stat(path)).size;
  }
  return bytes;
}
export const builtCalculation = resolve(process.env.ZIFFERWERK_WEB_CALCULATION ?? join(buildFolder, 'web/zifferwerk.wasm'));

// Runs the build's last step: index.html and the service worker written into
// folder, from the page's sources and a calculation: the WebAssembly, or a
// script that stands in for it.
export const assembleSite = (folder, { page = pageFolder, calculation = builtCalculation } = {}) =>
  promisify(execFile)(process.execPath, [
    join(here, '../assemble-site.mjs'),
    page,
    calculation,
    folder,
    process.env.ZIFFERWERK_VERSION ?? '0',
  ]);

// Debian's Chromium, headless. Root has no sandbox here; nothing reaches for
// the network on its own.
export const browserOptions = {
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
};

export const launchBrowser = () => chromium.launch(browserOptions);

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// Serves a folder (the built site unless told otherwise) on 127.0.0.1 as a
// plain static web server does: with each file's Last-Modified, answering
// If-Modified-Since with 304, and with the Cache-Control given (none when
// null), further pages given by their paths, and compressed with gzip where
// asked to and the browser accepts it: each content once, as a server that
// keeps its files compressed does, so that no load waits for compression.
// Every request is noted in log as "METHOD path status". stop() takes it off
// the network, as when a device goes offline.
export async function serveSite({
  folder = siteFolder,
  pages = {},
  cacheControl = 'no-cache',
  gzip = false,
  log = [],
} = {}) {
  const compressed = new Map(); // gzip by the SHA-1 of the content
  const compress = (body) => {
    const key = createHash('sha1').update(body).digest('hex');
    if (!compressed.has(key)) {
      compressed.set(key, gzipSync(body, { level: 9 }));
    }
    return compressed.get(key);
  };
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(folder, path.endsWith('/') ? `${path}index.html` : path));
    const answer = (status, headers = {}, body = undefined) => {
      log.push(`${request.method} ${path} ${status}`);
      if (body && gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        headers['Content-Encoding'] = 'gzip';
        body = compress(body);
      }
      response.writeHead(status, headers).end(body);
    };
    try {
      if (!file.startsWith(folder)) {
        throw new Error('outside the site');
      }
      const headers = { 'Content-Type': contentTypes[extname(file)] ?? 'text/plain' };
      if (cacheControl) {
        headers['Cache-Control'] = cacheControl;
      }
      if (pages[path]) {
        answer(200, headers, pages[path]);
        return;
      }
      const modified = new Date(Math.floor((await stat(file)).mtimeMs / 1000) * 1000);
      headers['Last-Modified'] = modified.toUTCString();
      const since = Date.parse(request.headers['if-modified-since'] ?? '');
      if (since >= modified.getTime()) {
        answer(304, headers);
        return;
      }
      answer(200, headers, await readFile(file));
    } catch {
      answer(404);
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    stop: () => {
      if (!server.listening) {
        return Promise.resolve();
      }
      server.closeAllConnections?.();
      return new Promise((done) => server.close(done));
    },
  };
}

// The paths whose bodies the server sent, in the order of its log.
// The site's page alone, on a network as slow as a test needs: served at /
// up to each of the offsets that cutsOf(html) gives, in order, and held
// there until the test lets the next part come with release(index). Gives
// { url, release, stop }.
export async function serveHeldPage(cutsOf) {
  const html = await readFile(join(siteFolder, 'index.html'), 'utf8');
  const cuts = cutsOf(html);
  cuts.forEach((cut, index) => assert.ok(cut > (cuts[index - 1] ?? 0), `no place in the page to hold it at: ${cuts}`));
  const releases = [];
  const arrived = cuts.map(() => new Promise((resolve) => releases.push(resolve)));
  const server = createServer(async (request, response) => {
    if (request.url !== '/') {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' });
    let sent = 0;
    for (const [index, cut] of cuts.entries()) {
      response.write(html.slice(sent, cut));
      sent = cut;
      await arrived[index];
    }
    response.end(html.slice(sent));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    release: (index) => releases[index](),
    stop: () => {
      releases.forEach((release) => release());
      server.closeAllConnections();
      return new Promise((done) => server.close(done));
    },
  };
}

export const sentBodies = (log) => log.filter((line) => line.endsWith(' 200')).map((line) => line.split(' ')[1]);

export const fileUrl = pathToFileURL(join(siteFolder, 'index.html')).href;

// A page of the site with the calculation loaded. Every uncaught exception and
// every error the page reports to the console is kept in page.problems.
export async function openPage(browser, url = fileUrl, options = {}) {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 }, ...options });
  const page = await context.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`uncaught: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      page.problems.push(`console: ${message.text()}`);
    }
  });
  await page.goto(url);
  await page.waitForSelector('#Button1:enabled');
  return page;
}

export const windowState = (page) => page.evaluate(windowStateInPage);

// The calculation's own answers (tests/transcript/transcript.cpp), which the
// page must show as the desktop window does: its messages, and what some
// commands list and say. The page's suites keep no copy of its rules.
export const transcript = JSON.parse(
  readFileSync(process.env.ZIFFERWERK_TRANSCRIPT ?? join(buildFolder, 'host-tools/transcript/transcript.json'), 'utf8'),
);
export const { messages } = transcript;
// The first step of the entry "1", six lines.
export const firstStepOf1 = transcript.runs['one step of 1'].lines;
// The whole run of 0014, seven steps, the most any entry needs.
export const run0014 = transcript.runs['all steps of 0014'].lines;

// Records every message box as it opens, with what the window showed at
// that moment, and dismisses it with its OK button after a short while, as
// a person would; page.boxes() returns what was recorded.
export async function dismissBoxesAsShown(page) {
  await page.evaluate(() => {
    window.shownBoxes = [];
    const dialog = document.getElementById('message');
    new MutationObserver(() => {
      if (!dialog.open) {
        return;
      }
      window.shownBoxes.push({
        title: document.getElementById('messageTitle').textContent,
        text: document.getElementById('messageText').textContent,
        error: document.getElementById('messageErrorSign').checkVisibility(),
        focus: document.activeElement.id,
        lines: document.querySelectorAll('#ListBox1 [role="option"]').length,
        startNumber: document.getElementById('zahl1').textContent,
        entry: document.getElementById('Edit1').value,
      });
      setTimeout(() => document.getElementById('messageOk').click(), 20);
    }).observe(dialog, { attributes: true, attributeFilter: ['open'] });
  });
}

export const shownBoxes = (page) => page.evaluate(() => window.shownBoxes);

// Waits until the command that is running, message boxes and all, has ended.
export async function settle(page) {
  await page.waitForFunction(idleInPage);
}

// Asserts that the first element of each selector shows light text on a
// dark background.
export async function assertLightOnDark(page, selectors) {
  const shown = await page.evaluate(luminancesInPage, selectors);
  for (const [selector, { text, background }] of Object.entries(shown)) {
    assert.ok(background < 0.05 && text > 0.5, `${selector}: text ${text}, background ${background}`);
  }
}

// For a test file's tests: the browser and the served site, started before
// the first test and stopped after the last.
export function useBrowserAndSite() {
  const shared = {};
  before(async () => {
    shared.browser = await launchBrowser();
    shared.site = await serveSite();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.site?.stop();
  });
  return shared;
}

// The accessibility tree as Chromium hands it to screen readers: each node
// that is not ignored, with its role, name, description, politeness when it
// is a live region, and the text inside it.
export async function accessibilityTree(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const textOf = (node) =>
    node.role?.value === 'StaticText'
      ? node.name.value
      : (node.childIds ?? [])
          .map((id) => byId.get(id))
          .filter(Boolean)
          .map(textOf)
          .join('');
  return nodes
    .filter((node) => !node.ignored)
    .map((node) => ({
      role: node.role?.value,
      name: node.name?.value ?? '',
      description: node.description?.value ?? '',
      live: node.properties?.find((property) => property.name === 'live')?.value.value,
      text: textOf(node),
    }));
}
