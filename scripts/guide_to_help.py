#!/usr/bin/env python3
"""Turns the Chinese user guide (docs/help.zh.md) into one self-contained HTML
page, pictures embedded, for Tockle's help resource.

Usage: guide_to_help.py GUIDE.md OUTPUT.html

Only the Markdown the guide uses is understood: headings, paragraphs, "-"
lists, **bold**, `code`, [links](url) and ![pictures](path), the pictures'
paths taken from the guide's folder.
"""
import base64
import html
import pathlib
import re
import sys

STYLE = """
body { font-family: "Microsoft YaHei", "WenQuanYi Micro Hei", sans-serif; max-width: 46em;
       margin: 2em auto; padding: 0 1em; line-height: 1.6; color: #222; }
h1 { color: #6a5acd; } h2 { border-bottom: 1px solid #ccc; margin-top: 1.6em; }
code { background: #f2f2f2; padding: 0 .25em; }
.shot { display: inline-block; margin: .5em 1em .5em 0; text-align: center; vertical-align: top;
        font-size: 90%; color: #555; }
.shot img { border: 1px solid #bbb; }
"""


def picture(alt, source, base):
    path = (base / source).resolve()
    if not path.is_file():
        print(f"guide_to_help: no picture {source}; left out", file=sys.stderr)
        return ""
    data = base64.b64encode(path.read_bytes()).decode("ascii")
    return (f'<span class="shot"><img src="data:image/png;base64,{data}" alt="{html.escape(alt)}">'
            f"<br>{html.escape(alt)}</span>")


def inline(text, base):
    pictures = []

    def keep_picture(match):
        pictures.append(picture(match.group(1), match.group(2), base))
        return f"\0{len(pictures) - 1}\0"

    text = re.sub(r"!\[([^\]]*)\]\(([^)]+)\)", keep_picture, text)
    text = html.escape(text, quote=False)
    text = re.sub(r"`([^`]+)`", r"<code>\1</code>", text)
    text = re.sub(r"\*\*([^*]+)\*\*", r"<strong>\1</strong>", text)
    text = re.sub(r"\[([^\]]+)\]\(([^)]+)\)", r'<a href="\2">\1</a>', text)
    return re.sub(r"\0(\d+)\0", lambda m: pictures[int(m.group(1))], text)


def convert(markdown, base):
    body = []
    paragraph = []
    items = []

    def flush():
        text = inline(" ".join(paragraph), base).strip()
        if text:
            body.append(f"<p>{text}</p>")
        paragraph.clear()
        if items:
            body.append("<ul>" + "".join(f"<li>{inline(i, base)}</li>" for i in items) + "</ul>")
            items.clear()

    for line in markdown.splitlines():
        stripped = line.strip()
        heading = re.match(r"(#{1,4})\s+(.*)", stripped)
        if not stripped:
            flush()
        elif heading:
            flush()
            level = len(heading.group(1))
            body.append(f"<h{level}>{inline(heading.group(2), base)}</h{level}>")
        elif stripped.startswith("- "):
            if paragraph:
                flush()
            items.append(stripped[2:])
        elif items and line.startswith("  "):
            items[-1] += " " + stripped
        else:
            paragraph.append(stripped)
    flush()
    return "\n".join(body)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    guide = pathlib.Path(sys.argv[1])
    body = convert(guide.read_text(encoding="utf-8"), guide.parent)
    page = ('<!DOCTYPE html>\n<html lang="zh-CN">\n<head>\n<meta charset="utf-8">\n'
            f"<title>Tockle 帮助</title>\n<style>{STYLE}</style>\n</head>\n<body>\n"
            f"<h1>Tockle 帮助</h1>\n{body}\n</body>\n</html>\n")
    pathlib.Path(sys.argv[2]).write_text(page, encoding="utf-8", newline="\r\n")


if __name__ == "__main__":
    main()
