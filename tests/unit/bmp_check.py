"""Decodes BMP files with Pillow and compares their pixels with expected ones.

Usage: bmp_check.py MANIFEST

Each line of MANIFEST names one case, fields separated by tabs:
    BMP_PATH  EXPECTED_RGB_PATH  WIDTH  HEIGHT  BITS_PER_CHANNEL
EXPECTED_RGB_PATH holds WIDTH x HEIGHT pixels as red, green, blue bytes, top
row first. BITS_PER_CHANNEL is 8, or 5 for 16-bit files, whose channels
readers widen to 8 bits in different ways: only the top bits are compared.

Exits 0 when every file matches, 1 when one does not, 2 when it cannot run.
"""

import sys

try:
    from PIL import Image
except ImportError:
    print("bmp_check.py: Pillow is missing (install python3-pil)", file=sys.stderr)
    sys.exit(2)


def check(bmp_path, expected_path, width, height, bits):
    with Image.open(bmp_path) as picture:
        if picture.format != "BMP":
            return f"{bmp_path}: read as {picture.format}, not BMP"
        if picture.size != (width, height):
            return f"{bmp_path}: size {picture.size}, expected {(width, height)}"
        decoded = picture.convert("RGB").tobytes()
    with open(expected_path, "rb") as f:
        expected = f.read()
    if len(expected) != width * height * 3:
        return f"{expected_path}: {len(expected)} bytes, expected {width * height * 3}"
    shift = 8 - bits
    for i, (got, want) in enumerate(zip(decoded, expected)):
        if got >> shift != want >> shift:
            pixel, channel = divmod(i, 3)
            y, x = divmod(pixel, width)
            return (f"{bmp_path}: pixel ({x}, {y}) channel {'RGB'[channel]} "
                    f"is {got}, expected {want} (comparing the top {bits} bits)")
    return None


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    failures = 0
    cases = 0
    with open(argv[1], encoding="utf-8") as manifest:
        for line in manifest:
            if not line.strip():
                continue
            bmp_path, expected_path, width, height, bits = line.rstrip("\n").split("\t")
            cases += 1
            problem = check(bmp_path, expected_path, int(width), int(height), int(bits))
            if problem:
                failures += 1
                print(problem)
    print(f"bmp_check.py: {cases - failures} of {cases} files decode as expected")
    return 1 if failures or cases == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
