#!/usr/bin/env bash
# Checks that every C++ source file of the project matches .clang-format, and fails naming the files that
# do not. With --fix it formats them in place instead. The files are those under src, tests, bench, fuzz
# and tools; build folders live elsewhere.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

fix=false
case "${1:-}" in
  "") ;;
  --fix) fix=true ;;
  *)
    echo "Usage: $0 [--fix]" >&2
    exit 2
    ;;
esac

if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing: scripts/install-deps.sh --test installs it." >&2
  exit 1
fi

mapfile -d '' files < <(find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if $fix; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi

# One clang-format run over every file: each mismatch is a warning that begins with the file's name. A run
# that fails without naming a file (a broken .clang-format, say) fails the check with clang-format's words.
status=0
report=$(clang-format --dry-run --Werror --style=file "${files[@]}" 2>&1) || status=$?
mapfile -t unformatted < <(printf '%s\n' "$report" |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: .*code should be clang-formatted.*$/\1/p' | sort -u)
if [ "$status" -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
  printf '%s\n' "$report" | tail -n 20 >&2
  echo "clang-format failed (status $status)." >&2
  exit 1
fi

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "These files do not match .clang-format:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "Format them with: bash scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "All ${#files[@]} source files match .clang-format."
