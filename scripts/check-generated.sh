#!/usr/bin/env bash
# Regenerates every generated asset and fails when the result differs from the
# repository: a generator changed without its output, or an output edited by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-generated: not a git work tree, cannot compare the generated assets" >&2
  exit 1
fi
python3 tools/generate_assets.py
generated=(assets/ tests/assets/)
if ! git diff --exit-code --stat -- "${generated[@]}"; then
  echo "check-generated: the files above differ from what the generators write;" >&2
  echo "run python3 tools/generate_assets.py and commit the result" >&2
  exit 1
fi
untracked="$(git ls-files --others --exclude-standard -- "${generated[@]}")"
if [ -n "$untracked" ]; then
  echo "$untracked" >&2
  echo "check-generated: the generators write the new files above, which are not committed" >&2
  exit 1
fi
echo "generated assets are up to date"
