// The browser edition's figures: the size of the site, the time until
// "rechnen" is enabled against an empty page loaded the same way, and the
// page's memory after 10,000 commands against after 100.
import { readdir, stat } from 'node:fs/promises';
import { join } from 'node:path';
import { launchBrowser, serveSite, siteFolder } from '../tests/browser.mjs';

const loads = Number(process.env.LOADS ?? 20);

async function siteSize(folder) {
  let bytes = 0;
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    bytes += entry.isDirectory() ? await siteSize(path) : (await stat(path)).size;
  }
  return bytes;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Milliseconds from the start of navigation until the page is ready: for
// Zifferwerk until "rechnen" is enabled, for the empty page its load event.
// Each load in a new context, so that nothing is cached or kept by a worker.
async function timeToReady(browser, url, zifferwerk) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.readyAt = new Promise((resolve) => {
      const check = () => {
        const button = document.getElementById('Button1');
        if (button && !button.disabled) {
          resolve(performance.now());
          return true;
        }
        return false;
      };
      new MutationObserver((_, observer) => check() && observer.disconnect()).observe(document, {
        subtree: true,
        childList: true,
        attributes: true,
      });
    });
  });
  await page.goto(url);
  const milliseconds = zifferwerk
    ? await page.evaluate(() => window.readyAt)
    : await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd);
  await context.close();
  return milliseconds;
}

// Runs commands in the page as fast as it takes them, every box dismissed at
// once: a mix of entries and modes, runs, stops, refusals and errors.
async function runCommands(page, count) {
  await page.evaluate(async (total) => {
    const entries = ['1', '0014', '5555', '12345', '12a4', '', '6174', '2111'];
    const dialog = document.getElementById('message');
    const form = document.getElementById('Form1');
    new MutationObserver(() => dialog.open && dialog.close()).observe(dialog, { attributes: true });
    for (let index = 0; index < total; index += 1) {
      document.getElementById('Edit1').value = entries[index % entries.length];
      document.querySelectorAll('#RadioGroup1 input')[Math.floor(index / 8) % 2].checked = true;
      document.getElementById('Button1').click();
      while (form.ariaBusy === 'true') {
        await new Promise((resolve) => setTimeout(resolve, 0));
      }
    }
  }, count);
}

async function heapAfter(page, session) {
  await session.send('HeapProfiler.collectGarbage');
  const { usedSize } = await session.send('Runtime.getHeapUsage');
  const lines = await page.locator('#ListBox1 [role="option"]').count();
  const nodes = await page.evaluate(() => document.getElementsByTagName('*').length);
  return { usedSize, lines, nodes };
}

const browser = await launchBrowser();
const site = await serveSite({ '/empty.html': '<!DOCTYPE html><html lang="de"><title>leer</title></html>' });
try {
  const bytes = await siteSize(siteFolder);
  console.log(`site: ${bytes} bytes in all (goal: at most 150 KB, 153,600 bytes)`);

  const program = [];
  const empty = [];
  for (let load = 0; load < loads; load += 1) {
    program.push(await timeToReady(browser, site.url, true));
    empty.push(await timeToReady(browser, `${site.url}empty.html`, false));
  }
  const [p, e] = [median(program), median(empty)];
  console.log(
    `start, median of ${loads}: "rechnen" enabled after ${p.toFixed(1)} ms, ` +
      `empty page loaded after ${e.toFixed(1)} ms, ratio ${(p / e).toFixed(2)} (goal: at most 1.5)`,
  );

  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(site.url);
  await page.waitForSelector('#Button1:enabled');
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
}
