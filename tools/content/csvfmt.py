"""The table format the game reads: comma-separated cells, rows ended by CR LF,
UTF-8 without a byte-order mark. The reader follows the game's own parser, so
the validator sees exactly the rows and cells the game will see."""

FORBIDDEN = set(',"\r\n')


def dump(header, rows):
    """Bytes of a table. Cells must be bare: no commas, quotes or line breaks."""
    lines = []
    for row in [header] + rows:
        cells = [str(c) for c in row]
        for c in cells:
            if FORBIDDEN & set(c):
                raise ValueError("cell needs quoting, which the tables avoid: %r" % c)
            if c == "false":
                raise ValueError("a cell of exactly 'false' is skipped by the loader")
        if len(cells) != len(header):
            raise ValueError("row %r has %d cells, header %d" % (cells[:1], len(cells), len(header)))
        lines.append(",".join(cells))
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def parse(text):
    """Rows of cells, as the game's parser splits them (a str in, lists out)."""
    table, row, cell = [], [], []
    in_quotes, at_start = False, True
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if in_quotes:
            if c == '"':
                if i + 1 < n and text[i + 1] == '"':
                    cell.append('"')
                    i += 1
                else:
                    in_quotes = False
            else:
                cell.append(c)
        elif c == "\r":
            if cell or at_start:
                row.append("".join(cell))
            cell = []
            table.append(row)
            row = []
            if i + 1 < n and text[i + 1] == "\n":
                i += 1
            at_start = True
        elif c == ",":
            row.append("".join(cell))
            cell = []
            at_start = True
        elif c == '"' and at_start:
            in_quotes = True
        else:
            cell.append(c)
            at_start = False
        i += 1
    if cell or (at_start and row):
        row.append("".join(cell))
    if row:
        table.append(row)
    return table
