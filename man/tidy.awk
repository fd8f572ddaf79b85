# SPDX-License-Identifier: GPL-3.0-or-later
# Tidies scdoc's roff so that mandoc -T lint has nothing to say: no paragraph macro where no
# paragraph follows (scdoc writes one for every blank line), no trailing blanks, the page title
# in capitals as man(7) has it, and running text in lines of at most 80 bytes (the text fills
# the same; literal blocks and tables are left as written).
{ line[NR] = $0 }

function block_start(l) { return l ~ /^\.(SH|SS|TH|RS|TS|nf|P)( |$)/ }
function ends_paragraph(l) { return l ~ /^\.(SH|SS|RE|P|TE)( |$)/ }
function emit(l) { out[++n] = l }
# Breaks a text line between words; a piece that would start with a control character is
# escaped so that it stays text.
function emit_text(l,    piece, cut) {
    while (length(l) > 80) {
        cut = 0
        for (i = 80; i > 1; i--) if (substr(l, i, 1) == " ") { cut = i; break }
        if (!cut) break
        piece = substr(l, 1, cut - 1)
        l = substr(l, cut + 1)
        emit(piece)
        if (l ~ /^[.']/) l = "\\&" l
    }
    emit(l)
}

END {
    # A paragraph before the end of an indented block spaces what follows it.
    for (k = 1; k < NR; k++)
        if (line[k] == ".P" && line[k + 1] == ".RE") { line[k] = ".RE"; line[k + 1] = ".P" }
    literal = 0
    for (k = 1; k <= NR; k++) {
        l = line[k]
        sub(/[ \t]+$/, "", l)
        if (l ~ /^\.TH /) {
            split(l, field, "\"")
            l = ".TH \"" toupper(field[2]) "\"" substr(l, length(field[1]) + length(field[2]) + 3)
            # The title resets hyphenation: words such as --account-type are never split.
            emit(l)
            emit(".nh")
            continue
        }
        if (l == ".nh") continue
        if (l == ".P") {
            previous = n ? out[n] : ""
            for (j = k + 1; j <= NR && line[j] == ".P"; j++);
            if (block_start(previous) || previous !~ /^[^.]/ && previous !~ /^\.(RE|TE|fi)/ ||
                j > NR || ends_paragraph(line[j]))
                continue
        }
        if (l ~ /^\.(nf|TS)/) literal = 1
        if (l ~ /^\.(fi|TE)/) literal = 0
        if (literal || l ~ /^[.']/) emit(l)
        else emit_text(l)
    }
    for (k = 1; k <= n; k++) print out[k]
}
