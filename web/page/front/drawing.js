// Drawing a control from its design: faces, places, pictures and lines,
// and the small fixes a caption or a pasted text needs. Colours, line
// heights, wrapping and limits come worked out in the design.

const FACES = {
  mincho: "'Pomrin PMincho', serif",
  gothic: "'Pomrin Gothic', monospace",
  pgothic: "'Pomrin PGothic', sans-serif",
};
// The pictures as data addresses by name: the title's at first, all of
// them once the game is ready.
const pictures = {};

function fontStyle(el, font) {
  el.style.fontFamily = FACES[font.face];
  el.style.fontSize = font.points + 'pt';
  el.style.fontWeight = font.bold ? 'bold' : 'normal';
  el.style.fontStyle = font.italic ? 'italic' : 'normal';
  el.style.lineHeight = font.lineHeight + 'px';
}

function place(el, c) {
  el.style.left = c.left + 'px';
  el.style.top = c.top + 'px';
  el.style.width = Math.abs(c.width) + 'px';
  el.style.height = Math.abs(c.height) + 'px';
}

function pictureUrl(name) {
  const data = pictures[name];
  return data ? `url("${data}")` : 'none';
}

function makeLine(c) {
  const ns = 'http://www.w3.org/2000/svg';
  const svg = document.createElementNS(ns, 'svg');
  svg.classList.add('line');
  // A box at least one pixel across: an empty one would not be painted.
  place(svg, { left: Math.min(c.left, c.left + c.width), top: Math.min(c.top, c.top + c.height),
    width: Math.max(1, Math.abs(c.width)), height: Math.max(1, Math.abs(c.height)) });
  const line = document.createElementNS(ns, 'line');
  line.setAttribute('x1', c.width < 0 ? -c.width : 0);
  line.setAttribute('y1', c.height < 0 ? -c.height : 0);
  line.setAttribute('x2', c.width < 0 ? 0 : c.width);
  line.setAttribute('y2', c.height < 0 ? 0 : c.height);
  line.setAttribute('stroke', c.fore || '#000000');
  line.setAttribute('stroke-width', c.lineWidth);
  svg.appendChild(line);
  return svg;
}

// A one-line box takes a pasted text's line breaks as blanks, as the desktop's box does.
function pasteOnOneLine(event, el) {
  const pasted = event.clipboardData && event.clipboardData.getData('text/plain');
  if (pasted == null || !/[\r\n]/.test(pasted)) return;
  event.preventDefault();
  el.setRangeText(pasted.replace(/\r\n|\r|\n/g, ' '), el.selectionStart, el.selectionEnd, 'end');
  el.dispatchEvent(new Event('input', { bubbles: true }));
}

// A caption's width as the page draws it, in the control's font (bold
// where a mark makes it bold), for the game to lay the caption out by.
const measuring = document.createElement('canvas').getContext('2d');
function measurer(font, bold) {
  measuring.font = `${font.italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${font.points}pt ${FACES[font.face]}`;
  return (piece) => measuring.measureText(piece).width;
}
