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

// #Form1 gets the menu bar's height, the client area's size, the text's size
// and the line height; each control its --place-left and --place-top, and
// --place-width and --place-height where it has a size of its own.
export function layoutStyle({ client, textSize, lineHeight, controls } = windowLayout) {
  const properties = (values) =>
    Object.entries(values)
      .map(([name, value]) => `--${name}:${value}`)
      .join(';');
  const rules = [
    `#Form1{${properties({
      'menu-height': menuBarHeight,
      'client-width': client.width,
      'client-height': client.height,
      'text-size': textSize,
      'line-height': lineHeight,
    })}}`,
  ];
  for (const [id, place] of Object.entries(controls)) {
    rules.push(`#${id}{${properties(Object.fromEntries(Object.entries(place).map(([side, value]) => [`place-${side}`, value])))}}`);
  }
  return rules.join('');
}
