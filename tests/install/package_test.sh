#!/usr/bin/env bash
# The Debian package as a user gets it: built by scripts/package.sh, checked by lintian, its
# dependencies those of the programs' libraries, installed into and removed from a root of its
# own; then, unpacked into a temporary root, its programs and manual pages work from there and
# mxvar in a new, empty folder offers the record files and reaches the main menu on the
# installed screen files.
#   package_test.sh SOURCE_DIR BUILD_DIR VERSION        (exits 77, skipped, without tmux)
set -uo pipefail
source_dir=$1 build_dir=$2 version=$3
source "$source_dir/tests/e2e/e2e_lib.sh"
tmux_lib_setup package
wait_tries=300
export MXV_JOBS=${MXV_JOBS:-2}

# Built in a folder of the test build, so a second run only builds what changed.
deb=$(MXV_PACKAGE_BUILD="$build_dir/package-build" "$source_dir/scripts/package.sh" "$work/out" | tail -1)
[[ -f "$deb" ]] || die "scripts/package.sh made no package"
check "package file" "$(basename "$deb")" "mxvar_${version}_$(dpkg --print-architecture).deb"

# lintian: no error (warnings shown).
if lintian --fail-on error "$deb" >"$work/lintian" 2>/dev/null; then
  echo "ok: lintian reports no error"
else
  fail "lintian: $(cat "$work/lintian")"
fi
grep '^E:' "$work/lintian" && fail "lintian errors above"

root=$work/root
dpkg -x "$deb" "$root" || die "dpkg -x failed"

# Every library the programs link with comes from a package the package depends on, every
# library those load in turn from a package those depend on, and each dependency is satisfied
# on this machine.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The packages the dependencies bring, their own dependencies included, one name a line.
declare -A brought=()
queue=()
package_names() { tr ',|' '\n\n' <<<"$1" | sed 's/(.*)//; s/:any//; s/ //g' | grep -v '^$' || true; }
while read -r name; do queue+=("$name"); done < <(package_names "$depends")
while ((${#queue[@]})); do
  name=${queue[0]} queue=("${queue[@]:1}")
  [[ -n "${brought[$name]:-}" ]] && continue
  brought[$name]=1
  while read -r next; do queue+=("$next"); done < <(package_names "$(dpkg-query -W -f='${Depends},${Pre-Depends}' "$name" 2>/dev/null)")
done
for program in "$root"/usr/bin/*; do
  needed=$(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }')
  while read -r lib _ path _; do
    [[ "$path" == /* ]] || continue
    owner=""
    for candidate in "$path" "$(realpath "$path")" "/usr${path#/usr}" "${path#/usr}"; do
      owner=$(dpkg -S "$candidate" 2>/dev/null | head -1 | cut -d: -f1) && [[ -n "$owner" ]] && break
    done
    [[ -n "$owner" ]] || { fail "$(basename "$program"): no package owns $path"; continue; }
    if [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]]; then
      echo "ok: $(basename "$program") needs $lib from $owner, a dependency"
    elif ! grep -qxF "$lib" <<<"$needed" && [[ -n "${brought[$owner]:-}" ]]; then
      echo "ok: $(basename "$program") loads $lib from $owner, which a dependency brings"
    else
      fail "$(basename "$program") needs $lib from $owner, not among the dependencies"
    fi
  done < <(ldd "$program" | grep '=>')
done
IFS=',' read -ra wanted <<<"$depends"
for dependency in "${wanted[@]}"; do
  read -r name relation want <<<"$(tr -d '()' <<<"$dependency")"
  have=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null)
  if [[ -n "$have" ]] && { [[ -z "$relation" ]] || dpkg --compare-versions "$have" "$relation" "$want"; }; then
    echo "ok: $name $relation $want is met here ($have)"
  else
    fail "dependency $dependency is not met here (${have:-not installed})"
  fi
done

# Installed into a root of its own and removed again: nothing is left behind.
if [[ $(id -u) == 0 ]]; then
  dpkg_root=$work/dpkg-root
  mkdir -p "$dpkg_root/var/lib/dpkg/info" "$dpkg_root/var/lib/dpkg/updates" "$dpkg_root/var/lib/dpkg/triggers"
  touch "$dpkg_root/var/lib/dpkg/status" "$dpkg_root/var/lib/dpkg/available"
  # The root holds no libraries, so their dependencies cannot be met in it.
  dpkg --root="$dpkg_root" --force-depends --force-script-chrootless -i "$deb" >"$work/dpkg.log" 2>&1 ||
    fail "dpkg -i into a root failed: $(cat "$work/dpkg.log")"
  check "installed in the root" "$(dpkg-query --root="$dpkg_root" -W -f='${Status}' mxvar)" "install ok installed"
  [[ -x "$dpkg_root/usr/bin/mxvar" ]] && echo "ok: the root has usr/bin/mxvar" || fail "no usr/bin/mxvar in the root"
  dpkg --root="$dpkg_root" --force-depends -r mxvar >>"$work/dpkg.log" 2>&1 || fail "dpkg -r failed: $(cat "$work/dpkg.log")"
  check "removed: nothing left" "$(cd "$dpkg_root" && find . -path ./var -prune -o -print)" "."
else
  echo "not root: install and removal with dpkg --root not tried"
fi

# From the unpacked root: the versions and the manual pages.
check "mxvar --version" "$(env -u TERM "$root/usr/bin/mxvar" --version </dev/null)" "mxvar $version"
check "mxvfile --version" "$(env -u TERM "$root/usr/bin/mxvfile" --version </dev/null)" "mxvfile $version"
for page in mxvar mxvfile; do
  file=$root/usr/share/man/man1/$page.1.gz
  text=$(MANWIDTH=80 man --warnings -l "$file" 2>"$work/man.err")
  check "man $page: no warnings" "$(cat "$work/man.err")" ""
  [[ "$(head -1 <<<"$text")" == "${page^^}(1)"* ]] && echo "ok: man $page renders" || fail "man $page: '$(head -3 <<<"$text")'"
done

# mxvar on a new, empty folder, started from elsewhere by name.
books=$work/books
mkdir "$books"
session=books
tm new-session -d -s "$session" -x 80 -y 25 sh -c 'cd /; "$1" "$2" 2>"$3/err"; echo $? >"$3/rc"; exec sleep 600' \
  sh "$root/usr/bin/mxvar" "$books" "$work"
await 22 25 "Press any key to continue..."
press Enter
await 14 14 "Create new, empty record files here?  Y/N"
[[ "$(row_of "$session" 12)" == *"$books"* ]] && echo "ok: the question names the folder" ||
  fail "the question does not name $books: $(row_of "$session" 12)"
check "nothing made before the answer" "$(ls "$books" | grep -v '^MXVAR.LCK$')" ""
typein "y"
press Enter
# No company file yet: the company form, drawn from the installed MXVARCNM.SCR.
await 6 5 "LINE 1" 6 26
typein "ACME SUPPLY CO"
press F10
await 12 35 "[ MAIN MENU ]"
await 3 31 "[ ACME SUPPLY CO ]"
press Escape
wait_for_file "$work/rc" || die "mxvar did not end"
check "exit status" "$(cat "$work/rc")" "0"
check "standard error" "$(cat "$work/err")" ""
check "the new folder's files" "$(ls "$books" | grep -v '^MXVAR.LCK$' | tr '\n' ' ')" \
  "MXVAR.DB MXVARCNM.DAT MXVARSTA.DAT "
check "its account file reads back" "$("$root/usr/bin/mxvfile" dump "$books/MXVARACT.DAT" | head -c 11)" "account_no,"

tmux_lib_finish
