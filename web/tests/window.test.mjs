// The page as the window of Zifferwerk: its start, its runs, its message
// boxes and its key filter, driven as a person drives it.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { listInViewInPage } from './in-page.mjs';
import { pageWindow, wholeRunTaller, windowLayout } from '../window-layout.mjs';
import {
  dismissBoxesAsShown,
  firstStepOf1,
  messages,
  openPage,
  run0014,
  serveHeldPage,
  settle,
  shownBoxes,
  transcript,
  useBrowserAndSite,
  windowState,
} from './browser.mjs';

const { end, tooLong } = messages;

const shared = useBrowserAndSite();

// A page of the site over HTTP, with the clipboard at the test's hand and
// every message box recorded and dismissed.
async function windowPage() {
  const page = await openPage(shared.browser, shared.site.url);
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: shared.site.url });
  await dismissBoxesAsShown(page);
  return page;
}

// Runs the entry's editing commands as its context menu does ("Alles
// auswählen", "Einfügen"), with no key that the key filter could drop.
async function editingCommands(page, commands) {
  const session = await page.context().newCDPSession(page);
  await session.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', commands });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp' });
  await session.detach();
}

// Puts text into the entry the way a person pastes it, past the key filter.
async function paste(page, text) {
  await page.evaluate((content) => navigator.clipboard.writeText(content), text);
  await page.focus('#Edit1');
  await editingCommands(page, ['selectAll', 'paste']);
}

async function compute(page) {
  await page.click('#Button1');
  await settle(page);
}

async function selectMode(page, index) {
  await page.check(`#RadioGroup1 input[value="${index}"]`);
}

// All steps of an entry at once.
async function computeAllSteps(page, entry) {
  await page.fill('#Edit1', entry);
  await selectMode(page, 1);
  await compute(page);
}

function assertNoProblems(page) {
  assert.deepEqual(page.problems, []);
}

describe('start', { timeout: 300_000 }, () => {
  // What it shows is checked in every engine (every-engine.mjs).
  it('starts with nothing uncaught and nothing reported on the console', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    assertNoProblems(page);
    await page.context().close();
  });

  it('leaves the focus where the user put it before the window took commands', async () => {
    const context = await shared.browser.newContext();
    // The entry is clicked as soon as it is there, before the first frame.
    await context.addInitScript(() => {
      new MutationObserver((_, observer) => {
        const entry = document.getElementById('Edit1');
        if (entry) {
          observer.disconnect();
          entry.focus();
        }
      }).observe(document, { childList: true, subtree: true });
    });
    const page = await context.newPage();
    await page.goto(shared.site.url);
    await page.waitForSelector('#Button1:enabled');
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1');
    await context.close();
  });

  it('places every control of the window\'s layout as the desktop window does, at scale 1', async () => {
    const { controls } = windowLayout;
    const page = await openPage(shared.browser, shared.site.url, { viewport: { width: pageWindow.width, height: pageWindow.height } });
    const geometry = await page.evaluate(
      (ids) =>
        Object.fromEntries(
          ids.map((id) => {
            const control = document.getElementById(id);
            return [id, { left: control.offsetLeft, top: control.offsetTop, width: control.offsetWidth, height: control.offsetHeight }];
          }),
        ),
      Object.keys(controls),
    );
    for (const [id, place] of Object.entries(controls)) {
      // Labels size themselves to their captions; their places are fixed.
      const shown = 'width' in place ? geometry[id] : { left: geometry[id].left, top: geometry[id].top };
      assert.deepEqual(shown, place, id);
    }
    // The labels do not run into each other or into the list.
    assert.ok(geometry.zahl5.left + geometry.zahl5.width <= geometry.zahl1.left);
    assert.ok(geometry.Label1.left + geometry.Label1.width <= geometry.ListBox1.left);
    await page.context().close();
  });

  // Every command given while the calculation compiles is carried out once
  // it is ready, in the order given.
  for (const { name, give, lines, box } of [
    { name: 'two clicks on "rechnen": two steps', give: ['#Button1', '#Button1'], lines: 12, box: false },
    { name: '"rechnen", then "About": the step, then the box', give: ['#Button1', '#Hilfe1', '#About1'], lines: 6, box: true },
  ]) {
    it(`takes commands while a browser that compiles in the background is at it: ${name}`, async () => {
      const context = await shared.browser.newContext();
      const page = await context.newPage();
      // As in a browser that compiles large WebAssembly only in the
      // background, held until the test lets it finish.
      await page.addInitScript(() => {
        const instantiate = WebAssembly.instantiate;
        WebAssembly.Module = function refuse() {
          throw new RangeError('WebAssembly.Module(): too large to compile at once');
        };
        window.compiled = new Promise((resolve) => {
          window.finishCompiling = resolve;
        });
        WebAssembly.instantiate = (...args) => window.compiled.then(() => instantiate(...args));
      });
      await page.goto(shared.site.url);
      for (const control of give) {
        await page.click(control);
      }
      assert.equal(await page.getAttribute('#Form1 .client', 'aria-busy'), 'true');
      assert.deepEqual((await windowState(page)).lines, []);
      await page.evaluate(() => window.finishCompiling());
      if (box) {
        await page.waitForSelector('#message[open]');
        // The step is listed before its box comes up.
        assert.equal((await windowState(page)).lines.length, lines);
        await page.click('#messageOk');
      }
      await settle(page);
      assert.equal((await windowState(page)).lines.length, lines);
      assert.deepEqual((await windowState(page)).lines.slice(0, 6), firstStepOf1);
      await context.close();
    });
  }

  // A slow phone on a slow network (Lighthouse's: CPU four times slower,
  // slow 3G), with the page's script and then the calculation's bytes held
  // back until the test lets them come: the window shows at its final size
  // before the script is there, with "rechnen" grey; once the script has
  // run it takes a command, and carries it out when the calculation is there.
  it('shows its window at its final size from the first frame on a slow phone, and drops no command while it starts', async () => {
    // The window's script, at the end of the page, then the calculation's
    // bytes after it; the key filter's script, in its head, comes with the
    // window.
    const held = await serveHeldPage((html) => {
      const bytesStart = html.indexOf('<script id="calculationBytes"');
      return [html.lastIndexOf('<script>', bytesStart), bytesStart];
    });
    const [script, bytes] = [0, 1];
    const context = await shared.browser.newContext({ viewport: { width: 412, height: 823 }, isMobile: true, hasTouch: true });
    try {
      const phone = await context.newPage();
      const session = await context.newCDPSession(phone);
      await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions', {
        offline: false,
        latency: 2000,
        downloadThroughput: 50 * 1024,
        uploadThroughput: 50 * 1024,
      });
      await phone.addInitScript(() => {
        window.layoutShift = 0;
        window.shifted = [];
        new PerformanceObserver((entries) => {
          for (const entry of entries.getEntries()) {
            window.layoutShift += entry.value;
            for (const { node, previousRect, currentRect } of entry.sources) {
              window.shifted.push(`${node?.id || node?.nodeName} ${JSON.stringify(previousRect)} ${JSON.stringify(currentRect)}`);
            }
          }
        }).observe({ type: 'layout-shift', buffered: true });
      });
      await phone.goto(held.url, { waitUntil: 'commit' });
      await phone.waitForSelector('#announcement', { state: 'attached' });
      const before = await phone.locator('#Form1').boundingBox();
      assert.equal(await phone.isDisabled('#Button1'), true);
      // The key filter holds already: a letter is not typed.
      await phone.press('#Edit1', 'End');
      await phone.press('#Edit1', 'x');
      assert.equal(await phone.inputValue('#Edit1'), '1');
      await phone.press('#Edit1', 'Enter');
      held.release(script);
      await phone.waitForSelector('#Button1:enabled');
      assert.deepEqual((await windowState(phone)).lines, []);
      await phone.press('#Edit1', 'Enter');
      assert.equal(await phone.getAttribute('#Form1 .client', 'aria-busy'), 'true');
      held.release(bytes);
      await settle(phone);
      assert.deepEqual((await windowState(phone)).lines, firstStepOf1);
      assert.deepEqual(await phone.locator('#Form1').boundingBox(), before);
      // Nothing moves: the layout shift is 0 as Lighthouse shows it, to
      // three places (a text may move by a hundredth of a pixel as the
      // button's state changes).
      const { shift, moved } = await phone.evaluate(() => ({ shift: window.layoutShift, moved: window.shifted }));
      assert.equal(Math.round(shift * 1000), 0, JSON.stringify(moved));
    } finally {
      await context.close();
      await held.stop();
    }
  });

  it('starts in a browser that cannot decode base64 into bytes itself', async () => {
    const context = await shared.browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(() => {
      delete Uint8Array.fromBase64;
    });
    await page.goto(shared.site.url);
    await page.waitForSelector('#Button1:enabled');
    await page.press('#Edit1', 'Enter');
    await settle(page);
    assert.deepEqual((await windowState(page)).lines, firstStepOf1);
    await context.close();
  });

  // The window's text is the reader's (16 pixels) and a quarter more,
  // whatever the screen's size, less where the width is smaller (with a
  // pixel to spare); on a screen
  // taller than wide the list grows down, on a phone far enough for a whole
  // run of 0014 (332 pixels more); a phone on its side fits its height.
  const { width: windowWidth, height: windowHeight, text } = pageWindow;
  const listHeight = windowLayout.controls.ListBox1.height;
  const reader = (1.25 * 16) / text;
  for (const { width, height, scale, taller = 0, phone = false } of [
    { width: 1280, height: 800, scale: reader },
    { width: 3840, height: 2160, scale: reader },
    { width: 390, height: 844, scale: 844 / (windowHeight + wholeRunTaller), taller: wholeRunTaller, phone: true },
    { width: 320, height: 568, scale: 319 / windowWidth, taller: (568 * windowWidth) / 319 - windowHeight, phone: true },
    { width: 844, height: 390, scale: 390 / windowHeight, phone: true },
    { width: 768, height: 1024, scale: reader, taller: 1024 / reader - windowHeight },
    { width: 200, height: 150, scale: 1 },
  ]) {
    it(`sizes the window for ${width} x ${height}${phone ? ' (a phone)' : ''}: ${scale.toFixed(3)}, list ${taller.toFixed(0)} taller`, async () => {
      const page = await openPage(shared.browser, shared.site.url, {
        viewport: { width, height },
        ...(phone ? { hasTouch: true, isMobile: true } : {}),
      });
      const box = await page.locator('#Form1').boundingBox();
      const list = await page.locator('#ListBox1').boundingBox();
      const near = (actual, expected) => Math.abs(actual - expected) < 0.5;
      assert.ok(near(box.width, windowWidth * scale), `width ${box.width}`);
      assert.ok(near(box.height, (windowHeight + taller) * scale), `height ${box.height}`);
      assert.ok(near(list.height, (listHeight + taller) * scale), `list ${list.height}`);
      if (scale > 1) {
        assert.ok(box.x >= -0.5 && box.y >= -0.5, 'inside');
        assert.ok(box.x + box.width <= width + 0.5 && box.y + box.height <= height + 0.5, 'inside');
      }
      await page.context().close();
    });
  }
});

describe('pasted entries', { timeout: 300_000 }, () => {
  // What the calculation answers to the same pasted text, then a number.
  const cases = Object.entries(transcript.runs).filter(([name]) => name.startsWith('pasted '));

  for (const [, { entries: [pasted, number], boxes: [{ text: report }], linesAtFirstBox, lines }] of cases) {
    it(`reports "${pasted}" in the error box and goes on with the same step`, async () => {
      const page = await windowPage();
      await paste(page, pasted);
      assert.equal((await windowState(page)).entry, pasted);
      await compute(page);
      const boxes = await shownBoxes(page);
      assert.deepEqual(boxes.map((box) => [box.text, box.error, box.title]), [[report, true, 'Zifferwerk']]);
      assert.deepEqual((await windowState(page)).lines, linesAtFirstBox);
      await page.fill('#Edit1', number);
      await compute(page);
      assert.deepEqual((await windowState(page)).lines, lines);
      assertNoProblems(page);
      await page.context().close();
    });
  }

  it('refuses an entry of 20,000,000 digits as too long, as the desktop does', async () => {
    const page = await windowPage();
    await page.evaluate(() => {
      document.getElementById('Edit1').value = '7'.repeat(20_000_000);
    });
    await compute(page);
    assert.deepEqual((await shownBoxes(page)).map((box) => box.text), [tooLong]);
    assert.equal((await windowState(page)).entry, '1');
    // The calculation goes on as before.
    await compute(page);
    assert.deepEqual((await windowState(page)).lines, firstStepOf1);
    assertNoProblems(page);
    await page.context().close();
  });

  it('says in German when the WebAssembly itself fails, and goes on taking commands', async () => {
    const page = await windowPage();
    // The WebAssembly's "rechnen" fails once, as it does out of memory.
    await page.addInitScript(() => {
      const { Instance } = WebAssembly;
      WebAssembly.Instance = function failingOnce(module, imports) {
        const { exports } = new Instance(module, imports);
        let failed = false;
        const compute = (...args) => {
          if (failed) {
            return exports.zifferwerk_Button1Click(...args);
          }
          failed = true;
          throw new WebAssembly.RuntimeError('Aborted(OOM)');
        };
        return { exports: { ...exports, zifferwerk_Button1Click: compute } };
      };
    });
    await page.reload();
    await page.waitForSelector('#Button1:enabled');
    await dismissBoxesAsShown(page);
    await compute(page);
    const boxes = await shownBoxes(page);
    assert.deepEqual(
      boxes.map((box) => [box.text, box.error]),
      [['Zifferwerk konnte diesen Befehl nicht ausführen. Laden Sie die Seite neu.', true]],
    );
    await compute(page);
    assert.deepEqual((await windowState(page)).lines, firstStepOf1);
    // Reported on the console for whoever looks into it; nothing uncaught.
    assert.equal(page.problems.length, 1);
    assert.match(page.problems[0], /^console: RuntimeError: Aborted\(OOM\)/);
    await page.context().close();
  });

  it('answers hostile text with the desktop program\'s boxes, never a stuck page', async () => {
    const page = await windowPage();
    for (const [pasted, text] of [
      ['9'.repeat(10000), tooLong],
      ['😀😀😀😀😀', tooLong],
      ['\u200f\u200e12', "'??21' ist kein gültiger Integerwert."],
      ['1\u00002', "'210\u0000' ist kein gültiger Integerwert."],
    ]) {
      await page.evaluate(() => {
        window.shownBoxes = [];
      });
      await paste(page, pasted);
      assert.equal((await windowState(page)).entry, pasted);
      await compute(page);
      assert.deepEqual((await shownBoxes(page)).map((box) => box.text), [text]);
    }
    await page.fill('#Edit1', '2111');
    await compute(page);
    assert.ok((await windowState(page)).lines.includes('  2111'));
    assertNoProblems(page);
    await page.context().close();
  });
});

describe('key filter', { timeout: 300_000 }, () => {
  // Typing, and the editing shortcuts without a clipboard, in every engine:
  // every-engine.mjs.

  // As in the desktop window, where a paste shortcut types a control
  // character: the entry holds "34" with the cursor at its end, the
  // clipboard "12a".
  for (const { keys, entry } of [
    { keys: ['Control+V'], entry: '34' },
    { keys: ['Meta+V'], entry: '34' },
  ]) {
    it(`drops the shortcuts in ${keys.join(' ')}: "${entry}"`, async () => {
      const page = await windowPage();
      await page.evaluate(() => navigator.clipboard.writeText('12a'));
      await page.fill('#Edit1', '34');
      await page.focus('#Edit1');
      await page.keyboard.press('End');
      for (const key of keys) {
        await page.keyboard.press(key);
      }
      assert.equal((await windowState(page)).entry, entry);
      await page.context().close();
    });
  }

  it('lets the context menu\'s "Einfügen" paste what the keys may not', async () => {
    const page = await windowPage();
    await page.evaluate(() => navigator.clipboard.writeText('12a'));
    await page.focus('#Edit1');
    await page.keyboard.press('End');
    await editingCommands(page, ['paste']);
    assert.equal((await windowState(page)).entry, '112a');
    await page.context().close();
  });

  it('refuses characters from beyond the keyboard\'s digits', async () => {
    const page = await windowPage();
    await page.focus('#Edit1');
    await page.keyboard.press('End');
    await page.keyboard.type('ü٣½²');
    assert.equal((await windowState(page)).entry, '1');
    await page.context().close();
  });

  it('refuses a phone keyboard\'s composed letters but takes its digits', async () => {
    const page = await windowPage();
    const session = await page.context().newCDPSession(page);
    await page.focus('#Edit1');
    await page.keyboard.press('End');
    for (const text of ['ab', '42']) {
      await session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
      await session.send('Input.insertText', { text });
    }
    assert.equal((await windowState(page)).entry, '142');
    await page.context().close();
  });
});

describe('message boxes', { timeout: 300_000 }, () => {
  // The About box, the longest, at a small phone's size upright and on its
  // side, a larger phone's on its side, a tablet's, a laptop's, a desktop's
  // and in a browser window made very low.
  for (const [width, height, mustScroll = false] of [
    [320, 568],
    [568, 320],
    [844, 390],
    [820, 1180],
    [1280, 800],
    [1920, 1080],
    [320, 200, true], // a browser window made very low
  ]) {
    it(`fit ${width} x ${height}: title and "OK" in view, only the text scrolls`, async () => {
      const page = await openPage(shared.browser, shared.site.url, { viewport: { width, height } });
      await page.click('#Hilfe1');
      await page.click('#About1');
      await page.waitForSelector('#message[open]');
      await page.focus('#messageOk');
      const inView = async (selector) => {
        const box = await page.locator(selector).boundingBox();
        return box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height;
      };
      for (const part of ['#message', '#messageTitle', '#messageOk']) {
        assert.ok(await inView(part), part);
      }
      const text = await page.evaluate(() => {
        const body = document.getElementById('messageBody');
        const dialog = document.getElementById('message');
        return {
          fontSize: parseFloat(getComputedStyle(document.getElementById('messageText')).fontSize),
          windowFontSize: parseFloat(getComputedStyle(document.getElementById('Form1')).fontSize),
          scrolls: body.scrollHeight > body.clientHeight,
          focusable: body.tabIndex === 0,
          dialogScrolls: dialog.scrollHeight > dialog.clientHeight,
        };
      });
      // As large as the window's text on screen.
      assert.ok(Math.abs(text.fontSize - text.windowFontSize) < 0.5, `font ${text.fontSize}px`);
      assert.equal(text.dialogScrolls, false);
      assert.ok(text.scrolls || !mustScroll);
      assert.equal(text.focusable, text.scrolls); // a text that scrolls is reached with Tab
      await page.keyboard.press('Enter');
      await settle(page);
      await page.context().close();
    });
  }

  // A long box leaves nothing behind in the box that follows it: the text
  // of a short one is no Tab stop, and starts at its top.
  it('after a long box that scrolls, a short one has its focus on "OK" and its text at the top', async () => {
    const page = await openPage(shared.browser, shared.site.url, { viewport: { width: 320, height: 200 } });
    await page.click('#Hilfe1');
    await page.click('#About1');
    await page.waitForSelector('#message[open]');
    // Read down with the focus on the text, which then takes Space too.
    const scrolledDown = await page.evaluate(() => {
      const body = document.getElementById('messageBody');
      body.focus();
      body.scrollTop = body.scrollHeight;
      return body.tabIndex === 0 && body.scrollTop > 0 && document.activeElement === body;
    });
    assert.equal(scrolledDown, true);
    await page.keyboard.press('Space');
    await settle(page);
    assert.equal(await page.isVisible('#message'), false);
    await page.fill('#Edit1', transcript.runs['too long'].entries[0]);
    await page.click('#Button1');
    await page.waitForSelector('#message[open]');
    const box = await page.evaluate(() => {
      const body = document.getElementById('messageBody');
      return {
        text: document.getElementById('messageText').textContent,
        scrolls: body.scrollHeight > body.clientHeight,
        tabStop: body.hasAttribute('tabindex'),
        top: body.scrollTop,
        focused: document.activeElement.id,
      };
    });
    assert.deepEqual(box, { text: tooLong, scrolls: false, tabStop: false, top: 0, focused: 'messageOk' });
    await page.keyboard.press('Enter');
    await settle(page);
    await page.context().close();
  });

  it('a list with more lines than it shows says so at its foot, without scrolling', async () => {
    const page = await openPage(shared.browser, shared.site.url, {
      viewport: { width: 844, height: 390 }, // a phone held sideways: 16 lines
      hasTouch: true,
      isMobile: true,
    });
    await dismissBoxesAsShown(page); // the fifth step ends the run
    const sign = () =>
      page.evaluate(() => {
        const list = document.getElementById('ListBox1');
        return { shown: getComputedStyle(list).boxShadow !== 'none', scrollTop: list.scrollTop };
      });
    for (let command = 0; command < 2; command += 1) {
      await page.tap('#Button1');
      await settle(page);
    }
    assert.deepEqual(await sign(), { shown: false, scrollTop: 0 }); // 12 lines fit, 16 would
    for (let command = 0; command < 3; command += 1) {
      await page.tap('#Button1');
      await settle(page);
    }
    assert.deepEqual(await sign(), { shown: true, scrollTop: 0 });
    await page.evaluate(() => {
      const list = document.getElementById('ListBox1');
      list.scrollTop = list.scrollHeight;
    });
    await page.waitForFunction(() => !document.getElementById('ListBox1').classList.contains('more-below'));
    assert.equal((await sign()).shown, false);
    await page.context().close();
  });

  it('hold the calculation while shown; the window behind takes no input', async () => {
    const page = await openPage(shared.browser, shared.site.url);
    await page.fill('#Edit1', '5555');
    await page.click('#Button1');
    await page.waitForSelector('#message[open]');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'messageOk');
    const shown = await windowState(page);
    assert.equal(shown.lines.length, 6);
    // Clicks and keys meant for the window change nothing while the box is up.
    await page.mouse.click(30, 100);
    await page.keyboard.type('77');
    await page.click('#Button1', { force: true, timeout: 1000 }).catch(() => {});
    assert.deepEqual(await windowState(page), shown);
    assert.equal(await page.isVisible('#message'), true);
    // The box stays modal until it is dismissed; then the step goes on.
    await page.keyboard.press('Escape');
    await settle(page);
    assert.deepEqual(await windowState(page), { lines: [], entry: '5555', startNumber: '0', mode: 0 });
    await page.context().close();
  });

  for (const key of ['Enter', 'Space', 'Escape']) {
    it(`are dismissed with ${key}`, async () => {
      const page = await openPage(shared.browser, shared.site.url);
      await page.fill('#Edit1', '6174');
      await page.press('#Edit1', 'Enter');
      await page.waitForSelector('#message[open]');
      assert.equal(await page.textContent('#messageText'), end);
      await page.keyboard.press(key);
      await settle(page);
      assert.equal(await page.isVisible('#message'), false);
      assert.equal((await windowState(page)).lines.length, 6);
      await page.context().close();
    });
  }
});

describe('on a phone', { timeout: 120_000 }, () => {
  // A finger's targets are 24 CSS pixels apart (WCAG 2.5.8): the run of
  // 0014 is more than such a list shows at once, and the shadow at its foot
  // says so, until the finger has scrolled to its last line.
  it('lists a run of 0014, started by touch, on a 390 x 844 phone, its lines 24 pixels apart', async () => {
    const page = await openPage(shared.browser, shared.site.url, {
      viewport: { width: 390, height: 844 },
      hasTouch: true,
      isMobile: true,
    });
    await dismissBoxesAsShown(page);
    await page.fill('#Edit1', '0014');
    await selectMode(page, 1);
    await page.tap('#Button1');
    await settle(page);
    const heights = await page.$$eval('#ListBox1 [role="option"]', (options) =>
      options.map((option) => option.getBoundingClientRect().height),
    );
    assert.equal(heights.length, run0014.length);
    assert.ok(Math.min(...heights) >= 24, String(heights));
    assert.equal((await page.evaluate(listInViewInPage)).moreBelow, true);
    await page.locator('#ListBox1 [role="option"]').last().scrollIntoViewIfNeeded();
    // The shadow goes as the list hears of its scrolling.
    await page.waitForFunction(() => !document.getElementById('ListBox1').classList.contains('more-below'));
    await page.context().close();
  });
});

describe('on paper', { timeout: 120_000 }, () => {
  // What is printed, in every engine: every-engine.mjs.
  it('prints the window black on white, also from a dark scheme', async () => {
    const page = await windowPage();
    await computeAllSteps(page, '0014');
    await page.emulateMedia({ media: 'print', colorScheme: 'dark' });
    const colours = await page.evaluate(() =>
      [...document.querySelectorAll('#Label1, #Edit1, #zahl5, #zahl1, #ListBox1 [role="option"]')].map(
        (element) => getComputedStyle(element).color,
      ),
    );
    assert.deepEqual([...new Set(colours)], ['rgb(0, 0, 0)']);
    await page.context().close();
  });
});

describe('menu', { timeout: 300_000 }, () => {
  it('"About" shows what Zifferwerk is, who made it and its licence', async () => {
    const page = await windowPage();
    await page.click('#Hilfe1');
    await page.click('#About1');
    await settle(page);
    const boxes = await shownBoxes(page);
    assert.equal(boxes.length, 1);
    for (const topic of ['Kaprekar', 'vier Stellen', 'Entwicklern von Zifferwerk', 'MIT', 'größeren']) {
      assert.ok(boxes[0].text.includes(topic), topic);
    }
    assert.equal(boxes[0].error, false);
    assert.deepEqual((await windowState(page)).lines, []);
    await page.context().close();
  });

  it('"Hilfe" opens the help page beside the page in a new tab', async () => {
    const page = await windowPage();
    await compute(page);
    const before = await windowState(page);
    const [help] = await Promise.all([page.context().waitForEvent('page'), page.click('#Hilfe1').then(() => page.click('#Hilfe2'))]);
    await help.waitForLoadState();
    assert.equal(help.url(), new URL('hilfe.html', shared.site.url).href);
    assert.equal(await help.title(), 'Zifferwerk – Hilfe');
    assert.deepEqual(await windowState(page), before);
    await page.context().close();
  });

  it('"beenden" closes a window that the browser lets the page close', async () => {
    const opener = await openPage(shared.browser, shared.site.url);
    const [app] = await Promise.all([
      opener.context().waitForEvent('page'),
      opener.evaluate((url) => window.open(url, '_blank', 'popup'), shared.site.url),
    ]);
    await app.waitForSelector('#Button1:enabled');
    await app.click('#Button1');
    await app.keyboard.press('Enter');
    const closed = app.waitForEvent('close');
    await app.click('#Programm1');
    // The click may not hear back from a page that it closes.
    const clicked = app.click('#beenden1').catch((error) => {
      if (!app.isClosed()) {
        throw error;
      }
    });
    await closed;
    await clicked;
    assert.equal(app.isClosed(), true);
    await opener.context().close();
  });

  it('works from the keyboard as a menu bar', async () => {
    const page = await windowPage();
    await page.focus('#Programm1');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Hilfe1');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.getAttribute('#Hilfe1', 'aria-expanded'), 'true');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Hilfe2');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'About1');
    await page.keyboard.press('Escape');
    assert.equal(await page.getAttribute('#Hilfe1', 'aria-expanded'), 'false');
    assert.equal(await page.isVisible('#Hilfe1Items'), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Hilfe1');
    await page.keyboard.press('ArrowUp');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'About1');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal((await shownBoxes(page)).length, 1);
    await page.context().close();
  });
});
