// The browser edition's figures: the size of the site and what a first
// visit loads; the time until "rechnen" is enabled, and until a "rechnen"
// clicked then has its first line, side by side with two
// yardsticks without WebAssembly, on a desktop and on a phone profile: the
// same window at its leanest (no-webassembly.html beside this file), and
// the page itself with the calculation in plain JavaScript (calculation.js
// beside this file, put in the page by the build's own last step); the time
// a 20,000,000-digit entry takes to be refused; and the page's heap after
// 10,000 commands against after 100.
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';
import { assembleSite, folderSize, launchBrowser, serveSite, siteFolder, transcript } from '../tests/browser.mjs';
import { layoutStyle } from '../window-layout.mjs';

const loads = Number(process.env.LOADS ?? 20);
// The yardsticks show the calculation's own messages, from its transcript.
const { end, tooLong, invalid } = transcript.messages;
const withMessages = (source) => source.replaceAll('@MESSAGES@', JSON.stringify({ end, tooLong, invalid }));
const yardstickSource = (name) => readFile(fileURLToPath(new URL(name, import.meta.url)), 'utf8').then(withMessages);
const yardstick = Buffer.from((await yardstickSource('no-webassembly.html')).replaceAll('@LAYOUT@', layoutStyle()));

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// How far a ratio of two medians may be off by chance alone: the middle 95 %
// of the ratios of 2,000 pairs of medians of loads drawn again at random
// from the same loads (a bootstrap). A fixed seed gives the same loads the
// same interval.
function ratioInterval(numerator, denominator) {
  let seed = 1;
  const random = () => {
    // mulberry32
    seed = (seed + 0x6d2b79f5) | 0;
    let bits = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    bits = (bits + Math.imul(bits ^ (bits >>> 7), 61 | bits)) ^ bits;
    return ((bits ^ (bits >>> 14)) >>> 0) / 2 ** 32;
  };
  const drawnAgain = (values) => values.map(() => values[Math.floor(random() * values.length)]);
  const draws = 2000;
  const ratios = Array.from({ length: draws }, () => median(drawnAgain(numerator)) / median(drawnAgain(denominator)));
  ratios.sort((a, b) => a - b);
  const tail = Math.round(0.025 * draws);
  return `${ratios[tail].toFixed(2)} to ${ratios[draws - 1 - tail].toFixed(2)}`;
}

// A desktop as it comes, and a phone as Lighthouse's mobile profile and
// DevTools' "Slow 4G" make one: four times slower, 562.5 ms round trips,
// about 1.4 Mbit/s down.
const profiles = {
  desktop: { context: { viewport: { width: 1280, height: 800 } } },
  phone: {
    context: { viewport: { width: 412, height: 823 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2.625 },
    cpuSlowdown: 4,
    network: {
      offline: false,
      latency: 562.5,
      downloadThroughput: ((1.6 * 1024 * 1024) / 8) * 0.9,
      uploadThroughput: ((750 * 1024) / 8) * 0.9,
    },
  },
};

// Milliseconds from the start of navigation until "rechnen" is enabled, and
// until a "rechnen" clicked at that moment has listed its first line; the
// milliseconds until "rechnen" is enabled from the creation of the page's
// document, which leave out the browser's own varying work before it (a new
// process for each load); the bytes that came over the network for it.
// Each load in a new context, so that nothing is cached or kept by a worker.
async function loadOnce(browser, url, profile) {
  const context = await browser.newContext(profile.context);
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  if (profile.cpuSlowdown) {
    await session.send('Emulation.setCPUThrottlingRate', { rate: profile.cpuSlowdown });
  }
  if (profile.network) {
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', profile.network);
  }
  await page.addInitScript(() => {
    window.documentCreatedAt = performance.now();
    const whenSo = (test) =>
      new Promise((resolve) => {
        new MutationObserver((_, observer) => {
          if (test()) {
            observer.disconnect();
            resolve(performance.now());
          }
        }).observe(document, { subtree: true, childList: true, attributes: true });
      });
    window.readyAt = whenSo(() => document.getElementById('Button1')?.disabled === false);
    window.answeredAt = window.readyAt.then(() => {
      const answered = whenSo(() => document.getElementById('ListBox1').childElementCount > 0);
      document.getElementById('Button1').click();
      return answered;
    });
  });
  await page.goto(url);
  const { ready, answered, documentCreated } = await page.evaluate(async () => ({
    ready: await window.readyAt,
    answered: await window.answeredAt,
    documentCreated: window.documentCreatedAt,
  }));
  const bytes = await page.evaluate(() =>
    performance
      .getEntriesByType('navigation')
      .concat(performance.getEntriesByType('resource'))
      .reduce((sum, entry) => sum + entry.transferSize, 0),
  );
  await context.close();
  return { ready, answered, ownPart: ready - documentCreated, bytes };
}

// Runs commands in the page as fast as it takes them, every box dismissed at
// once: a mix of entries and modes, runs, stops, refusals and errors.
async function runCommands(page, count) {
  await page.evaluate(async (total) => {
    const entries = ['1', '0014', '5555', '12345', '12a4', '', '6174', '2111'];
    const dialog = document.getElementById('message');
    const controls = document.querySelector('#Form1 .client');
    new MutationObserver(() => dialog.open && dialog.close()).observe(dialog, { attributes: true });
    for (let index = 0; index < total; index += 1) {
      document.getElementById('Edit1').value = entries[index % entries.length];
      document.querySelectorAll('#RadioGroup1 input')[Math.floor(index / 8) % 2].checked = true;
      document.getElementById('Button1').click();
      while (controls.getAttribute('aria-busy') === 'true') {
        await new Promise((resolve) => setTimeout(resolve, 0));
      }
    }
  }, count);
}

async function heapAfter(page, session) {
  await session.send('HeapProfiler.collectGarbage');
  const { usedSize } = await session.send('Runtime.getHeapUsage');
  const nodes = await page.evaluate(() => document.getElementsByTagName('*').length);
  return { usedSize, nodes };
}

// Milliseconds from the click on "rechnen" until the too-long box is up,
// for an entry of the given number of digits.
// The browser's own layout of the pasted text comes before, as it does when
// a person pastes it.
const refusalTime = (page, digits) =>
  page.evaluate(async (count) => {
    document.getElementById('Edit1').value = '7'.repeat(count);
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const dialog = document.getElementById('message');
    return new Promise((resolve) => {
      const started = performance.now();
      new MutationObserver((_, observer) => {
        if (dialog.open) {
          observer.disconnect();
          resolve(performance.now() - started);
          dialog.close();
        }
      }).observe(dialog, { attributes: true });
      document.getElementById('Button1').click();
      setTimeout(() => resolve(Number.NaN), 10_000); // no box: the page failed
    });
  }, digits);

// The site with the calculation in plain JavaScript instead of WebAssembly.
async function pageWithoutWebAssembly() {
  const folder = await mkdtemp(join(tmpdir(), 'zifferwerk-javascript-'));
  await cp(siteFolder, folder, { recursive: true });
  const standInFolder = await mkdtemp(join(tmpdir(), 'zifferwerk-stand-in-'));
  const standIn = join(standInFolder, 'calculation.js');
  await writeFile(standIn, await yardstickSource('calculation.js'));
  await assembleSite(folder, { calculation: standIn });
  await rm(standInFolder, { recursive: true, force: true });
  return folder;
}

// The yardsticks calculate as the program does, or they measure something
// else: each answers the transcript's runs of typed digits as the calculation
// does (the pasted texts test a codec that neither has).
const typedRuns = Object.entries(transcript.runs).filter(([name]) => !name.startsWith('pasted '));
const shownAfter = (lines, boxes, entry, startNumber) => ({ lines, boxes, entry, startNumber });
const expectedOf = (run) =>
  shownAfter(run.lines, run.boxes.map((box) => box.text), run.entryAfter, run.startNumber ?? '0');

async function javascriptAgrees() {
  // A module for the page, beside no package.json that says so: imported as
  // its text, which every Node.js reads as a module.
  const source = await yardstickSource('calculation.js');
  const { startCalculation } = await import(`data:text/javascript,${encodeURIComponent(source)}`);
  for (const [name, run] of typedRuns) {
    const lines = [];
    const boxes = [];
    const shown = { entry: '1', startNumber: '0' };
    const commands = await startCalculation({
      addStepLine: (line) => lines.push(line),
      clearStepLines: () => lines.splice(0),
      stepListed: () => {},
      showMessage: (text) => boxes.push(text),
      setStartNumber: (text) => (shown.startNumber = text),
      setEntry: (text) => (shown.entry = text),
    });
    for (const entry of run.entries) {
      shown.entry = entry;
      commands.Button1Click(shown.entry, run.mode);
    }
    assert.deepEqual(shownAfter(lines, boxes, shown.entry, shown.startNumber), expectedOf(run), `calculation.js: ${name}`);
  }
}

async function leanPageAgrees(url) {
  const page = await browser.newPage();
  try {
    for (const [name, run] of typedRuns) {
      await page.goto(url);
      await page.waitForSelector('#Button1:enabled');
      await page.evaluate(() => {
        window.boxes = [];
        const dialog = document.getElementById('message');
        new MutationObserver(() => {
          if (dialog.open) {
            window.boxes.push(document.getElementById('messageText').textContent);
            dialog.close();
          }
        }).observe(dialog, { attributes: true });
      });
      for (const entry of run.entries) {
        await page.evaluate(
          ([text, mode]) => {
            document.querySelector(`input[name="mode"][value="${mode}"]`).checked = true;
            document.getElementById('Edit1').value = text;
            document.getElementById('Button1').click();
          },
          [entry, run.mode],
        );
        // Done once no box is open and a frame has passed.
        await page.waitForFunction(() => !document.getElementById('message').open);
        await page.evaluate(() => new Promise(requestAnimationFrame));
      }
      const shown = await page.evaluate(() =>
        [[...document.querySelectorAll('#ListBox1 [role="option"]')].map((line) => line.textContent), window.boxes,
          document.getElementById('Edit1').value, document.getElementById('zahl1').value]);
      assert.deepEqual(shownAfter(...shown), expectedOf(run), `no-webassembly.html: ${name}`);
    }
  } finally {
    await page.close();
  }
}

const browser = await launchBrowser();
const site = await serveSite({ pages: { '/no-webassembly.html': yardstick }, gzip: true });
await javascriptAgrees();
await leanPageAgrees(`${site.url}no-webassembly.html`);
console.log(`both yardsticks answer the transcript's ${typedRuns.length} runs of typed digits as the calculation does`);
const javascriptFolder = await pageWithoutWebAssembly();
const javascriptSite = await serveSite({ folder: javascriptFolder, gzip: true });
try {
  console.log(`site: ${await folderSize(siteFolder)} bytes in all`);

  for (const [name, profile] of Object.entries(profiles)) {
    const program = [];
    const lean = [];
    const javascript = [];
    const pages = [
      [site.url, program],
      [`${site.url}no-webassembly.html`, lean],
      [javascriptSite.url, javascript],
    ];
    // Each page follows each of the others equally often, so that what a load
    // leaves behind (its renderer closing, its worker starting) weighs on all
    // alike: in the order 0 1 2 0 2 1, over and over. Turning the three in a
    // circle had each page follow the same one two times out of three.
    const order = [0, 1, 2, 0, 2, 1];
    for (let index = 0; index < loads * pages.length; index += 1) {
      const [url, results] = pages[order[index % order.length]];
      results.push(await loadOnce(browser, url, profile));
    }
    const medianOf = (results, figure) => median(results.map((result) => result[figure]));
    const [p, l, j] = [program, lean, javascript].map((results) => medianOf(results, 'ready'));
    const [ownP, ownJ] = [program, javascript].map((results) => medianOf(results, 'ownPart'));
    const answered = (results) => medianOf(results, 'answered').toFixed(1);
    const interval = (results, figure = 'ready') =>
      ratioInterval(...[program, results].map((page) => page.map((load) => load[figure])));
    console.log(
      `${name}, median of ${loads} interleaved loads: "rechnen" enabled after ${p.toFixed(1)} ms ` +
        `(${program[0].bytes} bytes loaded); without WebAssembly, the lean page after ` +
        `${l.toFixed(1)} ms (${lean[0].bytes} bytes), ratio ${(p / l).toFixed(2)} ` +
        `(95 % interval ${interval(lean)}; goal: at most 1.10); the page with the calculation in ` +
        `JavaScript after ${j.toFixed(1)} ms (${javascript[0].bytes} bytes), ratio ${(p / j).toFixed(2)} ` +
        `(95 % interval ${interval(javascript)}; goal: at most 1.05); from the document's creation ` +
        `${ownP.toFixed(1)} ms against ${ownJ.toFixed(1)} ms, ratio ${(ownP / ownJ).toFixed(2)}. ` +
        `A "rechnen" clicked as it is enabled listed its first line after ${answered(program)} ms, ` +
        `${answered(lean)} ms on the lean page, ${answered(javascript)} ms with the calculation in JavaScript, ` +
        `ratio ${(medianOf(program, 'answered') / medianOf(javascript, 'answered')).toFixed(2)} ` +
        `(95 % interval ${interval(javascript, 'answered')})`,
    );
  }

  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(site.url);
  await page.waitForSelector('#Button1:enabled');
  const refusal = [];
  for (let run = 0; run < 5 && !refusal.some(Number.isNaN); run += 1) {
    refusal.push(await refusalTime(page, 20_000_000));
    await page.waitForFunction(() => document.querySelector('#Form1 .client').getAttribute('aria-busy') !== 'true');
  }
  console.log(
    refusal.some(Number.isNaN)
      ? 'entry of 20,000,000 digits: no box within 10 s'
      : `entry of 20,000,000 digits: too-long box after ${median(refusal).toFixed(1)} ms, median of 5`,
  );

  const session = await context.newCDPSession(page);
  await runCommands(page, 100);
  const early = await heapAfter(page, session);
  await runCommands(page, 9900);
  const late = await heapAfter(page, session);
  console.log(
    `JavaScript heap after 100 commands: ${early.usedSize} bytes (${early.nodes} elements); ` +
      `after 10,000: ${late.usedSize} bytes (${late.nodes} elements), ratio ` +
      `${(late.usedSize / early.usedSize).toFixed(3)} (goal: flat)`,
  );
  await context.close();
} finally {
  await browser.close();
  await site.stop();
  await javascriptSite.stop();
  await rm(javascriptFolder, { recursive: true, force: true });
}
