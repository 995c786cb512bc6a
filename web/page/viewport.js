// The style sizes the window from the reader's text size and the viewport's
// width (style.css). What only the script can measure: the width without a
// scroll bar, which 100vw counts; a minimum size at which the browser draws
// text, which the window's text then never falls below; and the window's
// width in its own pixels, where a reader's text spacing has widened it.
export function followViewport(form) {
  const viewport = document.documentElement;
  viewport.style.setProperty('--viewport-width', `${viewport.clientWidth}px`);
  const style = getComputedStyle(form);
  const textSize = Number(style.getPropertyValue('--text-size'));
  const designed = Number(style.getPropertyValue('--client-width'));
  const pixel = parseFloat(style.fontSize) / textSize;
  // Within a hundredth of the designed width is a rounding of the text's
  // size (Firefox's to a sixtieth of a pixel), not a wider caption.
  const width = form.getBoundingClientRect().width / pixel;
  form.style.setProperty('--window-width', width < 1.01 * designed ? designed : Math.ceil(width));
  form.style.setProperty('--minimum-px', `${smallestDrawnText(form) / textSize}px`);
}

// The size at which the browser draws the smallest text: a line of digits
// two pixels high, measured against the same line at a size beyond any
// minimum (Firefox applies a reader's minimum font size only as it draws,
// and reports the page's own size).
function smallestDrawnText(form) {
  const lineWidth = (fontSize) => {
    const line = document.createElement('span');
    line.textContent = '0123456789';
    Object.assign(line.style, { position: 'absolute', visibility: 'hidden', whiteSpace: 'nowrap', fontSize });
    form.append(line);
    const lineBox = line.getBoundingClientRect();
    line.remove();
    return lineBox.width;
  };
  const beyondAnyMinimum = 100;
  return (beyondAnyMinimum * lineWidth('2px')) / lineWidth(`${beyondAnyMinimum}px`);
}
