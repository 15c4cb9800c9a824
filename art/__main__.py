"""The command that the build runs: python3 -m art --out DIR."""

import argparse
import os
from pathlib import Path

# The arrays are small: threads inside numpy only get in the way of our own workers.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

from art.build import build  # noqa: E402


def main():
    parser = argparse.ArgumentParser(prog="art", description="Makes the models, textures and sounds that changed.")
    parser.add_argument("--out", type=Path, required=True, help="the folder that receives them")
    made = build(parser.parse_args().out)
    print(f"art: made {len(made)} files" if made else "art: up to date")


if __name__ == "__main__":
    main()
