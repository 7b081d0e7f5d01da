#!/usr/bin/python3
# Writes a member schedule as other programs write workbooks, for the reader's tests:
#   write_workbook.py openpyxl OUT.xlsx  openpyxl (inline strings, Booleans, empty cells, column AB)
#   write_workbook.py shared OUT.xlsx    a small workbook of shared strings with rich-text runs and a
#                                        phonetic hint, a formula's text, its sheet in a part of its own name
# Both hold the same two members.
import sys
import zipfile

kind, out = sys.argv[1], sys.argv[2]

if kind == "openpyxl":
    import openpyxl

    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Bauteile"
    sheet["A1"], sheet["B1"], sheet["C1"] = "FPosition", "FComponent", "FQuantity"
    sheet["D1"], sheet["E1"], sheet["F1"], sheet["G1"] = "Fh_br [mm] h_br", "Fq_p", "FDetached", "FBuildingArea"
    sheet["AB1"] = "FLKio[7] [mm]"
    sheet["A2"], sheet["B2"], sheet["C2"], sheet["D2"] = "W 1", "Attika Nord", 6, 1100
    sheet["E2"], sheet["F2"], sheet["G2"], sheet["AB2"] = 0.96, True, "C", 85.5
    sheet["A3"], sheet["F3"] = 12, False
    book.create_sheet("Notizen")["A1"] = "not the schedule"
    book.save(out)
    sys.exit(0)

strings = ["FPosition", "FComponent", "FQuantity", "Fh_br", "Fq_p", "FDetached", "FBuildingArea", "FLKio[7]",
           "W 1",
           '<r><t xml:space="preserve">Attika </t></r><r><rPr><b/></rPr><t>Nord</t></r><rPh sb="0" eb="1"><t>x</t></rPh>']
shared = ('<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
          + "".join(f"<si>{t if t.startswith('<') else '<t>' + t + '</t>'}</si>" for t in strings) + "</sst>")
cells = {
    1: "".join(f'<c r="{col}1" t="s"><v>{i}</v></c>' for i, col in enumerate(["A", "B", "C", "D", "E", "F", "G", "AB"])),
    2: '<c r="A2" t="s"><v>8</v></c><c r="B2" t="s"><v>9</v></c>'
       '<c r="C2"><v>6</v></c><c r="D2" t="n"><v>1.1E3</v></c><c r="E2"><v>0.96</v></c>'
       '<c r="F2" t="b"><v>1</v></c><c r="G2" t="str"><f>"C"</f><v>C</v></c><c r="AB2"><v>85.5</v></c>',
    3: '<c r="A3"><v>12</v></c><c r="D3"/><c r="F3" t="b"><v>0</v></c>',
}
sheet = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
         '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
         + "".join(f'<row r="{r}">{c}</row>' for r, c in cells.items()) + '</sheetData></worksheet>')
parts = {
    "[Content_Types].xml":
        '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
        '<Override PartName="/xl/worksheets/members.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
        '</Types>',
    "_rels/.rels":
        '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
        '</Relationships>',
    "xl/workbook.xml":
        '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        '<sheets><sheet name="Members" sheetId="1" r:id="rId7"/></sheets></workbook>',
    "xl/_rels/workbook.xml.rels":
        '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/members.xml"/>'
        '</Relationships>',
    "xl/worksheets/members.xml": sheet,
    "xl/sharedStrings.xml": shared,
}
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
    for name, text in parts.items():
        z.writestr(name, text)
