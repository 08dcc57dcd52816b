#!/usr/bin/env bash
# Fails on an #include that points up the layers: a folder may include only itself and the
# folders it is built on (the table of the Developing section of README.md). Includes of files
# beside the includer ("csv.h") and of libraries (<curses.h>) are not checked.
set -euo pipefail
cd "$(dirname "$0")/.."

# What each folder may include, the folder itself among it.
declare -A may=(
  [platform]="platform"
  [terminal]="platform terminal"
  [store]="platform store"
  [print]="platform print"
  [ui]="platform ui"
  [records]="platform store records"
  [forms]="platform store ui records forms"
  [shell]="platform terminal store print ui records forms shell"
  [processing]="platform terminal store print ui records forms shell processing"
  [reports]="platform terminal store print ui records forms shell processing reports"
  [app]="platform terminal store print ui records forms shell processing reports app"
  [tools]="platform store records shell screens"
  [screens]="platform screens"
)
# The folders an include can name (tests' own helpers are under support/).
known=" platform terminal store print ui records forms shell processing reports app screens support "

bad=0
check_folder() {  # check_folder LAYER DIR
  local layer=$1 dir=$2 file line target
  [ -d "$dir" ] || return 0
  while IFS=: read -r file line target; do
    target=${target#*\"}
    target=${target%%/*}
    [[ "$known" == *" $target "* ]] || continue
    [[ " ${may[$layer]} " == *" $target "* ]] && continue
    echo "$file:$line: $layer includes $target (it may include only: ${may[$layer]})"
    bad=1
  done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$dir" || true)
}

for layer in platform terminal store print ui records forms shell processing reports app; do
  check_folder "$layer" "src/$layer"
done
check_folder tools tools
check_folder screens screens
# Anything else under src/ is a layer this table does not know yet.
for dir in src/*/; do
  layer=$(basename "$dir")
  [ -n "${may[$layer]+set}" ] || { echo "$dir: a folder the layer table does not know"; bad=1; }
done

if [ $bad -ne 0 ]; then
  echo "Includes point up the layers (see Developing in README.md)."
  exit 1
fi
echo "Layers: every include points down."
