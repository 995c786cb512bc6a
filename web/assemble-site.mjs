// Finishes the site in its folder once the other files are there: writes
// index.html with the page's style (the window's layout, then style.css) and
// its modules inside it as one script and the entry's key filter as another
// in its head, pinned by their hashes in the security policy, then the
// calculation's WebAssembly in base64 as a data block (one request for the
// whole window, and still no 'unsafe-inline'), and the service worker, whose
// cache is named after the contents of every file, so that every build with
// any change reaches those who have visited before. Style and scripts go in without
// comments and needless spaces, the scripts through Terser: a phone loads
// and parses a third less.
//
//   node assemble-site.mjs PAGE_FOLDER CALCULATION SITE_FOLDER VERSION
//
// CALCULATION is the WebAssembly (.wasm), or a module (.js) that stands in
// for it and for calculation.js.
import { createHash } from 'node:crypto';
import { readFile, readdir, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { join, relative, sep } from 'node:path';
import { layoutStyle, windowLayout } from './window-layout.mjs';

// Terser as Debian installs it, found through NODE_PATH.
const { minify } = createRequire(import.meta.url)('terser');

const [pageFolder, calculation, siteFolder, version] = process.argv.slice(2);
if (!version) {
  console.error('usage: node assemble-site.mjs PAGE_FOLDER CALCULATION SITE_FOLDER VERSION');
  process.exit(2);
}

// The page's modules, each after the ones it imports.
const modules = ['calculation.js', 'menubar.js', 'messagebox.js', 'viewport.js', 'steplist.js', 'commandqueue.js', 'app.js'];

const read = (name) => readFile(join(pageFolder, name), 'utf8');
const minified = async (script) => (await minify(script, { ecma: 2020, format: { comments: false } })).code;
const policyHash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// Fills in @NAME@ with values[NAME]; a name without a value is a mistake.
function fillIn(template, values) {
  return template.replace(/@([\w:]+)@/g, (_, name) => {
    if (!(name in values)) {
      throw new Error(`no value for @${name}@`);
    }
    return values[name];
  });
}

// The style without its comments, each run of white space one space.
const compactStyle = (css) =>
  css
    .replace(/\/\*[\s\S]*?\*\//g, '')
    .replace(/\s+/g, ' ')
    .trim();

// A stand-in for the calculation takes the place of calculation.js, and
// needs no bytes.
const standIn = calculation.endsWith('.js');
const moduleSource = (name) => (standIn && name === 'calculation.js' ? readFile(calculation, 'utf8') : read(name));

// The modules as one script: each one's imports go, as the modules they
// name come before it, and its exports become plain declarations. Any other
// import or export is a mistake.
async function pageScript() {
  const sources = await Promise.all(modules.map(moduleSource));
  const joined = sources
    .map((source, index) =>
      source
        .replace(/^import \{[^}]*\} from '\.\/([\w-]+\.js)';\n/gm, (line, name) => {
          const at = modules.indexOf(name);
          if (at < 0 || at >= index) {
            throw new Error(`${modules[index]} imports ${name}, which does not come before it`);
          }
          return '';
        })
        .replace(/^export /gm, ''),
    )
    .join('\n');
  const left = joined.match(/^(import|export)\b.*/m);
  if (left) {
    throw new Error(`cannot join the page's modules at: ${left[0]}`);
  }
  // A module script would wait for the end of parsing, and the browser
  // draws a frame first; a function keeps its names out of the page's scope.
  return minified(`(() => {'use strict';${joined}})();`);
}

const escapeHtml = (text) =>
  text.replace(/[&<>"]/g, (character) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[character]);

// The layout's captions, as @caption:NAME@ and @mode:INDEX@ name them.
const captionValues = () =>
  Object.fromEntries([
    ...Object.entries(windowLayout.captions).map(([name, text]) => [`caption:${name}`, escapeHtml(text)]),
    ...windowLayout.modes.map((text, index) => [`mode:${index}`, escapeHtml(text)]),
  ]);

// The menu bar and each menu's items, as the layout lists them. A menu's
// name is its caption; "?" alone tells a screen reader nothing.
const spokenMenuNames = { Hilfe1: '? (Hilfe)' };
function menuMarkup(captions) {
  const opener = ({ menu }) =>
    `    <button id="${menu}" type="button" role="menuitem" aria-haspopup="menu"\n` +
    `            aria-expanded="false" aria-controls="${menu}Items"` +
    (spokenMenuNames[menu] ? ` aria-label="${escapeHtml(spokenMenuNames[menu])}"` : '') +
    `>${captions[`caption:${menu}`]}</button>\n`;
  const items = ({ menu, items }) =>
    `  <div id="${menu}Items" class="menu" role="menu" aria-labelledby="${menu}" hidden>\n` +
    items
      .map(({ item, command }) => `    <button id="${item}" type="button" role="menuitem" data-command="${command}">${captions[`caption:${item}`]}</button>\n`)
      .join('') +
    '  </div>\n';
  return (
    '  <div id="MainMenu1" role="menubar" aria-label="Menü">\n' +
    windowLayout.menus.map(opener).join('') +
    '  </div>\n' +
    windowLayout.menus.map(items).join('')
  ).trimEnd();
}

// The page binds each menu item's command in app.js's menuCommands, by the
// command's name in the layout: a command that one of them lacks stops the
// build here, naming it, rather than leaving an item that does nothing.
async function checkMenuCommands() {
  const bound = /^const menuCommands = \{$([\s\S]*?)^\};$/m.exec(await read('app.js'));
  if (!bound) {
    throw new Error('app.js binds no menuCommands');
  }
  const handled = [...bound[1].matchAll(/^ {2}(\w+):/gm)].map((match) => match[1]);
  const items = windowLayout.menus.flatMap(({ items }) => items);
  for (const { item, command } of items) {
    if (!handled.includes(command)) {
      throw new Error(`the menu item ${item} has the command ${command}, which app.js's menuCommands lacks`);
    }
  }
  for (const command of handled) {
    if (!items.some((item) => item.command === command)) {
      throw new Error(`app.js's menuCommands has ${command}, which no menu item of the layout names`);
    }
  }
}

async function writePage() {
  await checkMenuCommands();
  const style = compactStyle(layoutStyle() + (await read('style.css')));
  const script = await pageScript();
  const keyFilter = await minified(await read('keyfilter.js'));
  const captions = captionValues();
  const page = fillIn(await read('index.html.in'), {
    ...captions,
    MENUS: menuMarkup(captions),
    STYLE: style,
    STYLE_HASH: policyHash(style),
    SCRIPT: script,
    SCRIPT_HASH: policyHash(script),
    KEY_FILTER: keyFilter,
    KEY_FILTER_HASH: policyHash(keyFilter),
    CALCULATION_BASE64: standIn ? '' : (await readFile(calculation)).toString('base64'),
  });
  await writeFile(join(siteFolder, 'index.html'), page);
}

// Every file of the site but the worker itself, by its path from the site's
// root with forward slashes, in a fixed order.
async function siteFiles(folder = siteFolder) {
  const files = [];
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) {
      files.push(...(await siteFiles(path)));
    } else if (path !== join(siteFolder, 'sw.js')) {
      files.push(relative(siteFolder, path).split(sep).join('/'));
    }
  }
  return files.sort();
}

// The worker keeps every file under its path, with the SHA-256 of its
// contents, so that a new build's worker takes what has not changed from the
// old build's cache; the page under "./", which it also answers for as
// "index.html".
async function writeServiceWorker() {
  const hashes = {};
  const contents = createHash('sha256');
  for (const file of await siteFiles()) {
    const bytes = await readFile(join(siteFolder, file));
    hashes[file === 'index.html' ? './' : file] = createHash('sha256').update(bytes).digest('hex');
    contents.update(`${file}\0`).update(bytes).update('\0');
  }
  const worker = fillIn(await read('sw.js.in'), {
    CACHE_NAME: JSON.stringify(`zifferwerk-${version}-${contents.digest('hex').slice(0, 16)}`),
    FILES: JSON.stringify(hashes),
  });
  await writeFile(join(siteFolder, 'sw.js'), worker);
}

// A mistake in the page's files is told in one line, for the build's log.
try {
  await writePage();
  await writeServiceWorker();
} catch (error) {
  console.error(`assemble-site: ${error.message}`);
  process.exit(1);
}
