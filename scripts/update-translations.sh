#!/usr/bin/env bash
# Collects every translatable text of the QML files into translations/launcher_<code>.ts.
# Translations already made are kept; new texts are marked unfinished until translated.
# Texts no longer in the QML files are dropped.
#
#   scripts/update-translations.sh [folder]
#
# With a folder it updates the launcher_<code>.ts files there instead (Translations_test runs
# it on copies).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=$(cd "${1:-$root/translations}" && pwd)
lupdate=$(command -v lupdate-qt5 || true)
[[ -n "$lupdate" ]] || lupdate=/usr/lib/qt5/bin/lupdate
[[ -x "$lupdate" ]] || lupdate=$(command -v lupdate)

cd "$root"
"$lupdate" -silent -no-obsolete -locations none -extensions qml,js runtime/qml \
    -ts "$folder"/launcher_*.ts
echo "Updated: $(ls "$folder"/launcher_*.ts | wc -l) translation files"
