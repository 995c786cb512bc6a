// Functions that tests hand to a page to run there, in any engine: each is
// whole in itself, since only its text reaches the page.

// What the window shows: the lines of the step list, the entry, the start
// number and the chosen mode.
export function windowStateInPage() {
  return {
    lines: [...document.querySelectorAll('#ListBox1 [role="option"]')].map((o) => o.textContent),
    entry: document.getElementById('Edit1').value,
    startNumber: document.getElementById('zahl1').textContent,
    mode: Number(document.querySelector('#RadioGroup1 input:checked').value),
  };
}

// The id (or, for a radio button, the name) of the focused control.
export function focusedInPage() {
  return document.activeElement.id || document.activeElement.name;
}

// Whether the window has finished its command, message boxes and all.
export function idleInPage() {
  return document.querySelector('#Form1 .client').getAttribute('aria-busy') !== 'true';
}

// Resolves once the window holds its size and place: the page fits it to
// new text or a new viewport a frame after each change, over a few frames,
// and a click aimed at it meanwhile can miss. Rejects if it never settles.
export async function windowStillInPage() {
  const nextFrame = () => new Promise((drawn) => requestAnimationFrame(drawn));
  const measure = () => JSON.stringify([document.getElementById('Form1').getBoundingClientRect(), document.documentElement.scrollWidth]);
  let last = measure();
  for (let unchanged = 0, frames = 0; unchanged < 2; frames += 1) {
    if (frames === 60) {
      throw new Error(`the window still changes after ${frames} frames: ${last}`);
    }
    await nextFrame();
    const now = measure();
    unchanged = now === last ? unchanged + 1 : 0;
    last = now;
  }
}

// What overlaps in the window, as bounding boxes show it: a caption over
// another, text leaving its control, a control over another, anything
// outside the page's width, or an entry too small for its four digits.
export function overlapsInPage() {
  const textBoxes = (element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    return [...range.getClientRects()].filter((box) => box.width > 0 && box.height > 0);
  };
  const byId = (id) => document.getElementById(id);
  const options = [...byId('ListBox1').children];
  const texts = [
    ...['Label1', 'zahl5', 'zahl1', 'Button1', 'Programm1', 'Hilfe1'].map((id) => [id, byId(id), byId(id)]),
    ['legend', byId('RadioGroup1').querySelector('legend'), byId('RadioGroup1')],
    ...[...byId('RadioGroup1').querySelectorAll('label')].map((label, index) => [`mode ${index}`, label, byId('RadioGroup1')]),
    ...options.map((option) => [option.id, option, option]),
  ];
  const controls = ['Edit1', 'Button1', 'ListBox1', 'RadioGroup1'].map((id) => [id, byId(id).getBoundingClientRect()]);
  const apart = (a, b) => a.right <= b.left + 0.5 || b.right <= a.left + 0.5 || a.bottom <= b.top + 0.5 || b.bottom <= a.top + 0.5;
  const inside = (a, b) => a.left >= b.left - 0.5 && a.right <= b.right + 0.5 && a.top >= b.top - 0.5 && a.bottom <= b.bottom + 0.5;
  const problems = [];
  // A text's height is its element's line: Firefox rounds a font's ascent
  // and descent up to whole pixels, so the box of a line's text overhangs a
  // line set as tight as the desktop's list by up to a pixel.
  const placed = texts.flatMap(([name, element, control]) => {
    const line = element.getBoundingClientRect();
    return textBoxes(element).map((box) => ({
      name,
      box: DOMRect.fromRect({ x: box.x, width: box.width, y: Math.max(box.top, line.top), height: Math.min(box.bottom, line.bottom) - Math.max(box.top, line.top) }),
      control: control.getBoundingClientRect(),
    }));
  });
  for (const [index, { name, box, control }] of placed.entries()) {
    if (!inside(box, control)) {
      problems.push(`${name} leaves its control`);
    }
    if (box.left < -0.5 || box.right > document.documentElement.clientWidth + 0.5) {
      problems.push(`${name} outside the page's width`);
    }
    for (const other of placed.slice(index + 1)) {
      if (other.name !== name && !apart(box, other.box)) {
        problems.push(`${name} over ${other.name}`);
      }
    }
    if (['Label1', 'zahl5', 'zahl1'].includes(name)) {
      for (const [id, rect] of controls) {
        if (!apart(box, rect)) {
          problems.push(`${name} over ${id}`);
        }
      }
    }
  }
  for (const [index, [id, rect]] of controls.entries()) {
    for (const [other, otherRect] of controls.slice(index + 1)) {
      if (!apart(rect, otherRect)) {
        problems.push(`${id} over ${other}`);
      }
    }
  }
  const entry = byId('Edit1');
  if (entry.scrollWidth > entry.clientWidth || entry.clientHeight < parseFloat(getComputedStyle(entry).fontSize)) {
    problems.push('the entry cannot show its four digits');
  }
  return [...new Set(problems)];
}

// How many lines the list has, whether every one of them is in its frame and
// on screen, and whether its foot says that there is more below.
export function listInViewInPage() {
  const list = document.getElementById('ListBox1');
  const frame = list.getBoundingClientRect();
  return {
    lines: list.childElementCount,
    inView: [...list.children].every((option) => {
      const box = option.getBoundingClientRect();
      return box.top >= frame.top && box.bottom <= frame.bottom + 0.5 && box.bottom <= innerHeight + 0.5;
    }),
    moreBelow: list.classList.contains('more-below'),
  };
}

// The relative luminance of the text and background colour (its own, or the
// nearest one behind it) of the first element of each selector, from 0
// (black) to 1 (white).
export function luminancesInPage(selectors) {
  const channel = (value) => {
    const c = value / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  const luminance = (color) => {
    const [r, g, b] = color.match(/[\d.]+/g).map(Number);
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
  };
  const background = (element) => {
    for (let node = element; node; node = node.parentElement) {
      const color = getComputedStyle(node).backgroundColor;
      if (!/rgba\(.*, 0\)$|transparent/.test(color)) {
        return color;
      }
    }
    return 'rgb(255, 255, 255)';
  };
  return Object.fromEntries(
    selectors.map((selector) => {
      const element = document.querySelector(selector);
      return [selector, { text: luminance(getComputedStyle(element).color), background: luminance(background(element)) }];
    }),
  );
}

// The focused control (its id, or a radio button's name), and whether it
// shows that it has the focus: an outline, or a menu item's highlight.
export function focusShownInPage() {
  const focused = document.activeElement;
  const style = getComputedStyle(focused);
  const outlined = style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0;
  const highlighted = focused.getAttribute('role') === 'menuitem' && style.backgroundColor !== getComputedStyle(focused.parentElement).backgroundColor;
  return { focus: focused.id || focused.name, shown: outlined || highlighted };
}

// Spaces the page's text as a reader's style does (WCAG's text spacing):
// what a user style sheet or an extension adds, past the page's policy.
export function spaceTextInPage() {
  const sheet = new CSSStyleSheet();
  sheet.replaceSync(`* { line-height: 1.5 !important; letter-spacing: 0.12em !important;
    word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }`);
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
}
