// The tests' packages from npm. The fixture "browser_tools" installs them
// into the build folder that ZIFFERWERK_NODE_TOOLS names, never into the
// source tree, so they are loaded from there rather than found beside the
// tests.
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const toolsFolder =
  process.env.ZIFFERWERK_NODE_TOOLS ?? join(fileURLToPath(new URL('.', import.meta.url)), '../../build-web/node-tools');
const require = createRequire(join(toolsFolder, 'package.json'));

export const { chromium } = require('playwright-core');
export const { default: puppeteer } = require('puppeteer-core');
export const { default: AxeBuilder } = require('@axe-core/playwright');
