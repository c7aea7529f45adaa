#!/bin/sh
# Compares the command line of two builds on the same job files: `price` (JSON lines and
# CSV), `list` (JSON lines and CSV) and the printed quote and order of each job (the PDF's
# text and its pages as pictures). The figures, pages and rows must not differ when a
# change is meant to keep the behaviour.
#
# usage: tools/price-diff.sh OLD_CLI NEW_CLI OUT FOLDER...
#   OLD_CLI, NEW_CLI  the two quilmar-cli executables
#   OUT               a new folder for the outputs (OUT/old, OUT/new)
#   FOLDER            a program folder: DATA/ with its catalogue and settings, and the
#                     job files (*.qms) in it or its subfolders; e.g. the folders the walk
#                     keeps with WALK_JOBS=DIR (DIR/demo, DIR/generovany) and the one the
#                     command-line benchmark keeps with QMR_BENCH_KEEP=DIR
# PDF_JOBS=N limits the printed pages to the first N jobs of a folder (default 100).
# Exit status 0 when both builds gave the same, 1 when they differ (the differences on
# standard output), 2 on a usage error.
set -u

if [ $# -lt 4 ]; then
    sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
old=$1 new=$2 out=$3
shift 3
[ -e "$out" ] && { echo "$out exists" >&2; exit 2; }
pdfJobs=${PDF_JOBS:-100}
export QT_QPA_PLATFORM=offscreen

run() { # run BUILD CLI FOLDER
    name=$(basename "$3")
    o=$out/$1/$name
    mkdir -p "$o/pdf"
    find "$3" -name '*.qms' -not -path '*/DATA/*' | sort > "$o/jobs.txt"
    xargs "$2" --root "$3" price < "$o/jobs.txt" > "$o/price.jsonl" 2> "$o/price.err"
    echo "exit $?" >> "$o/price.err"
    xargs "$2" --root "$3" price --csv < "$o/jobs.txt" > "$o/price.csv" 2> "$o/price-csv.err"
    echo "exit $?" >> "$o/price-csv.err"
    "$2" --root "$3" list -r "$3" > "$o/list.jsonl" 2> "$o/list.err"
    echo "exit $?" >> "$o/list.err"
    "$2" --root "$3" list -r --csv "$3" > "$o/list.csv" 2>> "$o/list.err"
    echo "exit $?" >> "$o/list.err"
    "$2" --root "$3" list -r --csv=excel "$3" > "$o/list-excel.csv" 2>> "$o/list.err"
    echo "exit $?" >> "$o/list.err"
    head -n "$pdfJobs" "$o/jobs.txt" | while read -r job; do
        j=$(echo "${job#"$3"/}" | sed 's|/|_|g; s|\.qms$||')
        for form in quote order; do
            p=$o/pdf/$j-$form
            "$2" --root "$3" $form "$job" --pdf "$p.pdf" --date 15.04.2024 --number "N-$j" > "$p.log" 2>&1
            echo "exit $?" >> "$p.log"
            if [ -f "$p.pdf" ]; then
                pdftotext -layout "$p.pdf" "$p.txt"
                pdftoppm -png -r 50 "$p.pdf" "$p-page"
                md5sum "$p"-page*.png | sed 's|  .*/|  |' > "$p.pages"
                rm -f "$p.pdf" "$p"-page*.png
            fi
        done
    done
}

for f in "$@"; do
    run old "$old" "$f"
    run new "$new" "$f"
done
if diff -r "$out/old" "$out/new"; then
    echo "same: $(cat "$out"/new/*/jobs.txt | wc -l) jobs in $# folders"
    exit 0
fi
exit 1
