#!/bin/sh
# Unpacks the Debian package of a build tree into a scratch root and checks,
# from the unpacked files alone, what an installation gives a user: both programs
# start, a fresh user gets a program folder seeded from the installed data files and
# keeps their own files in it and hears the spoken prompts, the desktop files validate,
# the manual pages render.
#
# usage: InstalledPackageTest.sh PACKAGE_DIR SCRATCH_DIR DEMO_DRIVE VERSION PLAY_PROMPT
set -eu
packages=$1
scratch=$2
demo=$3
version=$4
play_prompt=$5

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
# The settings file keeps at most 49 characters of the data drive's path, so the users'
# homes lie in a short folder of their own.
homes=$(mktemp -d)
gui=""
cleanup() {
    [ -n "$gui" ] && kill "$gui" 2>/dev/null
    rm -rf "$homes"
}
trap cleanup EXIT

deb=$(ls "$packages"/zelj_"$version"_*.deb) || fail "no package zelj_${version}_*.deb"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libsqlite3-0; do
    case "$depends" in
        *"$library"*) ;;
        *) fail "Depends lacks $library: $depends" ;;
    esac
done
root=$scratch/root
dpkg -x "$deb" "$root"
usr=$root/usr

[ "$(ls "$usr/bin" | tr '\n' ' ')" = "zelj zelj-cli " ] ||
    fail "usr/bin holds $(ls "$usr/bin" | tr '\n' ' ')"
for file in share/zelj/ZELjB.TXT share/zelj/ZELRPT.TXT share/zelj/ZELVA.TXT share/zelj/ZELj.db \
    share/applications/org.zelj.zelj.desktop share/metainfo/org.zelj.zelj.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.zelj.zelj.svg \
    share/icons/hicolor/48x48/apps/org.zelj.zelj.png \
    share/icons/hicolor/256x256/apps/org.zelj.zelj.png \
    share/man/man1/zelj.1.gz share/man/man1/zelj-cli.1.gz \
    share/doc/zelj/copyright share/doc/zelj/changelog.gz share/doc/zelj/README.md \
    share/doc/zelj/user-guide.md share/lintian/overrides/zelj; do
    [ -s "$usr/$file" ] || fail "the package lacks $file"
done
desktop-file-validate "$usr/share/applications/org.zelj.zelj.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/org.zelj.zelj.metainfo.xml" >"$scratch/as.log" ||
    { cat "$scratch/as.log" >&2; fail "appstreamcli validate"; }
for page in zelj zelj-cli; do
    warnings=$(MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
done

# Each user of the installed programs.
export HOME="$homes/ann" XDG_DATA_HOME="$homes/ann-data" XDG_RUNTIME_DIR="$homes/runtime"
mkdir -m 700 -p "$HOME" "$XDG_RUNTIME_DIR"
folder=$XDG_DATA_HOME/zelj
cli=$usr/bin/zelj-cli

[ "$("$cli" --version)" = "zelj-cli $version" ] || fail "zelj-cli --version: $("$cli" --version)"
[ "$("$usr/bin/zelj" --version)" = "zelj $version" ] || fail "zelj --version"
# Every command --help lists is in the manual page.
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | awk '/^  [a-z]/ { print $1 }')
[ -n "$commands" ] || fail "zelj-cli --help lists no commands"
for command in $commands; do
    zcat "$usr/share/man/man1/zelj-cli.1.gz" | grep -q "^\.BI* \"*$(echo "$command" | sed 's/-/\\\\-/g')" ||
        fail "the manual page zelj-cli(1) lacks the command $command"
done

# First start: the folder is made and seeded, the report written there.
written=$("$cli" report --drive "$demo" --client 1) || fail "zelj-cli report"
[ "$written" = "$folder/report.prn" ] || fail "the report went to $written"
[ -s "$folder/report.prn" ] || fail "empty report"
cmp -s "$usr/share/zelj/ZELjB.TXT" "$folder/ZELjB.TXT" || fail "ZELjB.TXT not seeded"
[ "$(stat -c %a "$folder")" = 700 ] || fail "the program folder is $(stat -c %a "$folder")"

# The spoken prompts are installed, stored as IMA ADPCM (format 0x11 in the wave header),
# and the fresh folder plays them where the onscreen test looks for them.
for language in English Spanish; do
    count=$(ls "$usr/share/zelj/zeljtest/SOUND/$language" | grep -c '\.wav$') ||
        fail "no spoken prompts in $language"
    [ "$count" -ge 300 ] || fail "only $count spoken prompts in $language"
done
format=$(od -An -tx1 -j20 -N2 "$usr/share/zelj/zeljtest/SOUND/English/Inst0.wav" | tr -d ' ')
[ "$format" = 1100 ] || fail "Inst0.wav is not IMA ADPCM (format bytes $format)"
for prompt in "English Inst0.wav" "Spanish Inst1.wav"; do
    # shellcheck disable=SC2086
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/played.raw" \
        "$play_prompt" "$folder" $prompt >"$scratch/played.log" 2>&1 ||
        fail "the fresh program folder does not play $prompt: $(cat "$scratch/played.log")"
done

# Second start with the user's own settings and data file: both are kept.
printf 'MyCode1\n' | "$cli" set-secret-code >/dev/null || fail "set-secret-code"
printf '[Settings]\r\nNumLock=False\r\n' >>"$folder/zelj.ini"
cp "$folder/zelj.ini" "$scratch/zelj.ini.before"
printf 'licensee' >>"$folder/ZELj.db"
cp "$folder/ZELj.db" "$scratch/ZELj.db.before"
cp "$usr/share/zelj/ZELVA.TXT" "$scratch/ZELVA.TXT.before"
"$cli" report --drive "$demo" --client 2 >/dev/null 2>"$scratch/second.err" || fail "second report"
[ -s "$scratch/second.err" ] && fail "second start says: $(cat "$scratch/second.err")"
cmp -s "$folder/zelj.ini" "$scratch/zelj.ini.before" || fail "zelj.ini was changed"
cmp -s "$folder/ZELj.db" "$scratch/ZELj.db.before" || fail "the user's ZELj.db was replaced"
grep -q '^SecretCode=' "$folder/zelj.ini" || fail "the Secret Code was lost"

# A newer installed data file is reported once, and the user's copy kept.
printf '\r\n' >>"$usr/share/zelj/ZELVA.TXT"
"$cli" score --drive "$demo" --client 1 >/dev/null 2>"$scratch/third.err" || fail "third start"
grep -q "A newer version of ZELVA.TXT is installed" "$scratch/third.err" ||
    fail "no notice of the newer ZELVA.TXT: $(cat "$scratch/third.err")"
cmp -s "$folder/ZELVA.TXT" "$scratch/ZELVA.TXT.before" || fail "ZELVA.TXT was replaced"
"$cli" score --drive "$demo" --client 1 >/dev/null 2>"$scratch/fourth.err"
[ -s "$scratch/fourth.err" ] && fail "the notice came twice: $(cat "$scratch/fourth.err")"

# The program renders its screens from the installed files.
QT_QPA_PLATFORM=offscreen "$usr/bin/zelj" --screenshots "$scratch/shots" >/dev/null ||
    fail "zelj --screenshots"
[ -s "$scratch/shots/frmMainMenu.png" ] || fail "no screenshot of the main menu"

# Another user's first start of the program: it seeds that user's folder and opens the
# main menu on the default data drive, which it remembers once loaded.
export HOME="$homes/bob" XDG_DATA_HOME="$homes/bob-data"
mkdir -p "$HOME"
QT_QPA_PLATFORM=offscreen "$usr/bin/zelj" >"$scratch/gui.log" 2>&1 &
gui=$!
tries=0
until grep -qs "^FilePath=$HOME/zelj-data" "$XDG_DATA_HOME/zelj/zelj.ini"; do
    tries=$((tries + 1))
    [ $tries -le 600 ] || fail "the program did not load its default data drive: $(cat "$scratch/gui.log")"
    kill -0 "$gui" 2>/dev/null || fail "the program ended: $(cat "$scratch/gui.log")"
    sleep 0.1
done
[ -f "$HOME/zelj-data/DATA401.ZEL" ] || fail "no client file on the default data drive"
cmp -s "$usr/share/zelj/ZELj.db" "$XDG_DATA_HOME/zelj/ZELj.db" || fail "ZELj.db not seeded"
kill "$gui"
wait "$gui" 2>/dev/null || true
gui=""
echo "package $deb installs and runs"
