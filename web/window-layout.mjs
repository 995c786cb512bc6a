// The window's layout, which both windows and their tests share
// (calc/windowlayout.json), and the style that gives it to the page: custom
// properties in the window's own pixels, which style.css turns into places
// and sizes.
import { readFileSync } from 'node:fs';

export const windowLayout = JSON.parse(readFileSync(new URL('../calc/windowlayout.json', import.meta.url), 'utf8'));

// The page draws its own menu bar, of this height, over the client area: the
// whole window in its own pixels, and its text's size.
const menuBarHeight = 19;
export const pageWindow = {
  width: windowLayout.client.width,
  height: menuBarHeight + windowLayout.client.height,
  text: windowLayout.textSize,
};

// How much taller the list is for a whole run of seven steps: 42 lines and
// its frame of two pixels, and one to spare.
export const wholeRunTaller = 42 * windowLayout.lineHeight + 3 - windowLayout.controls.ListBox1.height;

// #Form1 gets the menu bar's height, the client area's size, the text's size,
// the line height and the window's height with a whole run in its list; each
// control its --place-left and --place-top, --place-width and --place-height
// where it has a size of its own, and, but for the list, which stands beside
// them, its row (--place-row, counted from the top) and the room above it
// (--place-gap), down to what ends above it (a caption a line high); the
// client area its rows, each at least as high as its controls make it.
// On a screen so much taller than wide that a whole run costs the window at
// most a seventh of its width, the window is as small as shows a whole run.
export function layoutStyle() {
  const { client, textSize, lineHeight, controls } = windowLayout;
  const properties = (values) =>
    Object.entries(values)
      .map(([name, value]) => `--${name}:${value}`)
      .join(';');
  // Every control but the list, which stands beside them.
  const column = Object.fromEntries(Object.entries(controls).filter(([id]) => id !== 'ListBox1'));
  const places = Object.values(column);
  const bottom = ({ top, height = lineHeight }) => top + height;
  const tops = [...new Set(places.map(({ top }) => top))].sort((a, b) => a - b);
  const gapAbove = ({ top }) => top - Math.max(0, ...places.map(bottom).filter((end) => end <= top));
  // Each row as high as it is when all is there, also while a slow network
  // still brings the controls below.
  const rowHeights = tops.map((top) => {
    const inRow = places.filter((place) => place.top === top);
    return gapAbove(inRow[0]) + Math.max(...inRow.map((place) => bottom(place) - top));
  });
  const startNumberColumn = controls.zahl1.left;
  const controlsWidth = Math.max(...places.map(({ left, width = 0 }) => left + width));
  const wholeRunHeight = pageWindow.height + wholeRunTaller;
  const rules = [
    `#Form1{${properties({
      'menu-height': menuBarHeight,
      'client-width': client.width,
      'client-height': client.height,
      'text-size': textSize,
      'line-height': lineHeight,
      'window-height': pageWindow.height,
      'whole-run-height': wholeRunHeight,
      'start-number-column': startNumberColumn,
      'controls-width': controlsWidth,
    })}}`,
    `.client{grid-template-rows:${rowHeights.map((height) => `minmax(calc(${height} * var(--px)),auto)`).join(' ')} 1fr}`,
    `@media (orientation:portrait) and (max-aspect-ratio:${7 * client.width}/${6 * wholeRunHeight}){#Form1{--fit-height:calc(100dvh / var(--whole-run-height))}}`,
  ];
  for (const [id, place] of Object.entries(controls)) {
    const values = Object.fromEntries(Object.entries(place).map(([side, value]) => [`place-${side}`, value]));
    if (id in column) {
      values['place-row'] = tops.indexOf(place.top) + 1;
      values['place-gap'] = gapAbove(place);
    }
    rules.push(`#${id}{${properties(values)}}`);
  }
  return rules.join('');
}
