// Colours, as the desktop works them out: contrast by the WCAG formula,
// captions of disabled controls and the bevels of graphical buttons.

const rgb = (css) => [1, 3, 5].map((i) => parseInt(css.slice(i, i + 2), 16));
const hex = (c) => '#' + c.map((v) => Math.round(v).toString(16).padStart(2, '0')).join('');

function luminance(css) {
  const ch = (v) => { const c = v / 255; return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4); };
  const [r, g, b] = rgb(css);
  return 0.2126 * ch(r) + 0.7152 * ch(g) + 0.0722 * ch(b);
}

function contrast(a, b) {
  const la = luminance(a), lb = luminance(b);
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// A grey caption for a disabled control: plainly paler, yet readable at
// 4.5:1 where the strokes are painted (thin strokes paint lighter than
// their colour), as the desktop draws it.
function disabledCaption(face) {
  const light = luminance(face) > 0.18;
  let grey = light ? 160 : 96;
  while (contrast(hex([grey, grey, grey]), face) < 5.4 && grey > 0 && grey < 255) grey += light ? -4 : 4;
  return hex([grey, grey, grey]);
}

// Lighter (factor above 1) or darker in HSV value, as the desktop's
// bevels are: past full value the colour loses saturation instead.
function shade(css, factor) {
  const [r, g, b] = rgb(css);
  const max = Math.max(r, g, b), min = Math.min(r, g, b);
  let s = max === 0 ? 0 : (max - min) / max * 255;
  let v = max * factor;
  if (v > 255) {
    s = Math.max(0, s - (v - 255));
    v = 255;
  }
  if (max === min) return hex([v, v, v]);
  // The hue stays: each channel keeps its place between the least and the most.
  const low = v * (1 - s / 255);
  return hex([r, g, b].map((c) => low + (c - min) / (max - min) * (v - low)));
}
