// The game's frames as the canvas holds them, and how much two of them differ.

// The canvas's pixels now: { width, height, data } with data as RGBA bytes; an empty
// picture once the game has ended and its canvas is gone.
export async function canvasPicture(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    if (canvas.width === 0 || canvas.height === 0) return { width: 0, height: 0, base64: "" };
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 32768) text += String.fromCharCode.apply(null, data.subarray(i, i + 32768));
    return { width: canvas.width, height: canvas.height, base64: btoa(text) };
  });
  return { width, height, data: Buffer.from(base64, "base64") };
}

// The share of pixels that differ clearly between two pictures of one size, over the
// whole picture or over a region given as [x, y, width, height] in the design's
// pixels from the top left (1080 x 1920), as the desktop's screenshot checks give it.
export function differingShare(a, b, region = [0, 0, 1080, 1920]) {
  if (a.width !== b.width || a.height !== b.height) return 1;
  const sx = a.width / 1080;
  const sy = a.height / 1920;
  const [x0, y0, x1, y1] = [
    Math.floor(region[0] * sx),
    Math.floor(region[1] * sy),
    Math.ceil((region[0] + region[2]) * sx),
    Math.ceil((region[1] + region[3]) * sy),
  ];
  let differing = 0;
  let all = 0;
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      const i = 4 * (y * a.width + x);
      const distance =
        Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) + Math.abs(a.data[i + 2] - b.data[i + 2]);
      if (distance > 48) differing++;
      all++;
    }
  }
  return all === 0 ? 0 : differing / all;
}
