/*
 * Builds the report templates from texts, lines and pictures placed in mm across a width of 168.
 * Names in brackets are variables filled in before layout, so a name here must match the one set
 * by the print-out. The two design templates are made of fixed pages that each carry their own
 * head and foot, while the parts list and the tender text use head, foot and data bands of the
 * report. Page order and y positions have users elsewhere: the outline refers to pages by index,
 * and the break lists repeat the y of the blocks.
 */
#include "KioPrintTemplates.h"

#include "KioArtwork.h"

namespace kio::print {

using report::TBand;
using report::THAlign;
using report::TReport;
using report::TReportPage;
using report::TTextItem;

namespace {

const QColor kWebBlue(0, 0, 192);

TTextItem& Heading(TBand& b, double y, const QString& text, double x = 0) {
    return b.Text(x, y, 168 - x, text, 11);
}

// A cell of a proof row that stays on its line in every language: set smaller rather than wrapped.
TTextItem& OneLine(TTextItem& t) {
    // The box stays below the 5 mm line spacing, and the type may shrink to 6 pt to fit it. The
    // item is returned so that the call can wrap b.Text directly.
    t.height = 4.5;
    t.minPointSize = 6;
    return t;
}

// The verdict of a proof.
TTextItem& VerdictCell(TBand& b, double x, double y, const QString& text) {
    return OneLine(b.Text(x, y, 167.5 - x, text, 10, THAlign::Right));
}

// The checks of the anchor's position in the panel below the overall result, within the line above the
// reminder on the fixings: a long text (failed checks with their reasons) is set smaller.
void GeometryChecks(TBand& b, double y, double yNext) {
    TTextItem& t = b.Text(5, y, 163, "[RGeometryChecks]", 8);
    // The box ends 0.5 mm above the next item: y 233 and yNext 239 give 5.5 mm. Callers pass the y
    // of the text that follows, so the two numbers must change together.
    t.height = yNext - y - 0.5;
    t.minPointSize = 5.5;
}

// One proof row: formula right-aligned up to x 70, calculation, value with the limit, pass text.
void ProofRow(TBand& b, double y, const QString& value, const QString& calculation, double formulaX = 15,
              const QString& label = {}) {
    // The variable names are derived from the arguments: value "RX" reads [RXFormula], [RXReason],
    // [RX], [RXLimit] and [RXOK], so the print-out has to provide the whole family. The label ends
    // at x 32, which is where ThreePartRows lets the formula begin.
    if (!label.isEmpty())
        b.Text(10, y, 22, "[" + label + "]");
    b.Text(formulaX, y, 70 - formulaX, "[" + value + "Formula]", 10, THAlign::Right);
    // Calculation and reason share the same place, so the row is readable only if at most one of
    // the two has text.
    b.Text(70, y, 55, "[" + calculation + "]", 10, THAlign::Right);
    // Where the calculation of a proof not computed would stand: why it was not.
    OneLine(b.Text(70, y, 55, "[" + value + "Reason]", 8, THAlign::Right));
    OneLine(b.Text(125, y, 25, "[" + value + "]  [" + value + "Limit] ", 10, THAlign::Right));
    VerdictCell(b, 150, y, "[" + value + "OK]");
}

// Shear, normal and equivalent stress of a three-part proof, 10 mm apart.
void ThreePartRows(TBand& b, double y, const QString& value, const QString& calc) {
    // The labels are variable names to which ProofRow adds the brackets. Parts count from 1: y 143
    // with "R53%1Calculation" gives rows at 143, 153 and 163 that read R531Calculation to
    // R533Calculation.
    static const char* const kLabels[] = {"RSchub", "RNormal", "RVergleich"};
    for (int i = 0; i < 3; ++i)
        ProofRow(b, y + 10 * i, value + QString::number(i + 1), calc.arg(i + 1), 32, kLabels[i]);
}

// The loads of page 2 (y 40 to 131), shared by the full and the short print-out.
void LoadsBlock(TBand& b) {
    // Both callers list 65, 85 and 105 among their breaks, the y of the wind, temperature and
    // payload blocks here. Moving one of these blocks means changing both lists.
    Heading(b, 40, "2. [RSecondLoad]");
    b.Text(5, 50, 55, "[RDeadLoad]");
    b.Text(60, 55, 50, "[RGkDesc]");
    b.Text(60, 60, 50, "[RGk]");
    b.Text(5, 65, 55, "[RWindLoad]");
    b.Text(60, 70, 50, "[RWneg_kDesc]");
    b.Text(60, 75, 50, "[RWneg_k]");
    b.Text(115, 70, 53, "[RWpos_kDesc]");
    b.Text(115, 75, 53, "[RWpos_k]");
    b.Text(10, 80, 158, "[RWindLoadComment]", 8);
    b.Text(5, 85, 55, "[RTemperatureLoad]");
    b.Text(60, 90, 50, "[RFT_kDesc]");
    b.Text(60, 95, 50, "[RFT_k]");
    b.Text(10, 100, 158, "[RTemperatureLoadComment]", 8);
    b.Text(5, 105, 163, "[RPayloads]");
    // Four rows of five 30 mm columns: heads and values of the two line loads.
    const char* const cells[4][5] = {
        {"[RLoadPoint]", "[RAz1Desc]", "[RQh1_kDesc]", "[RAy1Desc]", "[RQv1_kDesc]"},
        {"1", "[RAz1]", "[RQh1_k]", "[RAy1]", "[RQv1_k]"},
        {"[RLoadPoint]", "[RAz2Desc]", "[RQh2_kDesc]", "[RAy2Desc]", "[RQv2_kDesc]"},
        {"2", "[RAz2]", "[RQh2_k]", "[RAy2]", "[RQv2_k]"},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            // The text keeps 1 mm clear of the grid on each side, 28 mm in a 30 mm column. Only
            // the load point numbers, in the first column of the odd rows, are centred.
            TTextItem& t = b.Text(10 + 30 * c + 1, 110 + 5 * r, 28, QString::fromUtf8(cells[r][c]), 10,
                                  c == 0 && (r % 2) ? THAlign::Center : THAlign::Left);
            t.height = 5;
            t.vCenter = true;
        }
    // There is one more line than there are rows or columns, hence the inclusive loops: 5
    // horizontal lines from y 110 to 130 and 6 vertical ones from x 10 to 160.
    for (int r = 0; r <= 4; ++r)
        b.Line(10, 110 + 5 * r, 160, 110 + 5 * r, 0.2);
    for (int c = 0; c <= 5; ++c)
        b.Line(10 + 30 * c, 110, 10 + 30 * c, 130, 0.2);
    b.Text(9, 131, 159, "[RPayLoadComment]", 8);
}

// The drawings of page 1: side view of the version printed, plan view always.
void Drawings(TBand& b, double ySide, double yPlan) {
    // Both side views occupy the same place and test the same variable for opposite values, so one
    // excludes the other: true shows the normal version, false the Attika version.
    auto& normal = b.Picture(9, ySide, 81, 86, QString::fromLatin1(artwork::kPrintSideViewNormal));
    normal.visibleIf = QStringLiteral("RAnchorType");
    normal.visibleValue = true;
    auto& attika = b.Picture(9, ySide, 81, 86, QString::fromLatin1(artwork::kPrintSideViewAttika));
    attika.visibleIf = QStringLiteral("RAnchorType");
    attika.visibleValue = false;
    b.Picture(90, yPlan, 76, 83, QString::fromLatin1(artwork::kPrintPlanView));
}

// The administrator settings page; dy moves it up (negative) or down.
TBand SettingsPage(double dy) {
    // Every y includes dy, so a caller shifts its breaks by the same amount: 115 and 186 at dy 0
    // become 112 and 183 at dy -3.
    TBand b;
    TTextItem& title = b.Text(0, 44 + dy, 168, "[RSettings]", 14);
    title.bold = true;
    const struct {
        const char* text;
        bool bold;
    } lines[] = {{"[RYield]", true},           {"[RFyk]", false},          {"[RFysk]", false},
                 {"[RFyck]", false},           {"[RredF]", false},         {"[RFytk]", false},
                 {"[RFywk]", false},           {"[RUltimate]", true},      {"[RFusk]", false},
                 {"[RFuck]", false},           {"[RBearingA]", true},      {"[RBearingAItem]", false},
                 {"[RBearingB]", true},        {"[RBearingBItem]", false}, {"[RXWasher]", true},
                 {"[RXWasherVariant]", false}, {"[RGame]", false},         {"[RredDist]", false}};
    // With 6 mm per line and dy 0, the eleventh line, [RBearingA], falls on 55 + 10 * 6 = 115,
    // which is the page's first break. The last of the 18 lines falls on 157, above the table at
    // 186.
    double y = 55 + dy;
    for (const auto& l : lines) {
        TTextItem& t = b.Text(l.bold ? 0 : 5, y, 163, QString::fromLatin1(l.text));
        t.bold = l.bold;
        y += 6;
    }
    const double yHead = 186 + dy;
    b.Text(0, yHead, 38, "[LblAnchorSize]").bold = true;
    b.Text(40, yHead, 34, "[RScrew]").bold = true;
    b.Text(78, yHead, 42, "[RWeldingSeam]").bold = true;
    b.Line(0, yHead + 5, 120, yHead + 5, 0.2);
    for (int i = 1; i <= 8; ++i) {
        // Rows 1 to 8 run from y 192 to 234 at dy 0 and read [R1s] and [R1w] up to [R8s] and
        // [R8w].
        const double yr = 192 + dy + 6 * (i - 1);
        b.Text(0, yr, 25, QStringLiteral("KIO - %1").arg(i));
        b.Text(40, yr, 34, QStringLiteral("[R%1s]").arg(i));
        b.Text(78, yr, 42, QStringLiteral("[R%1w]").arg(i));
    }
    return b;
}

// Head and foot become part of the page's own content here; the list templates hand them to the
// report as bands instead.
TReportPage& AddDesignPage(TReport& report) {
    TReportPage& page = report.AddPage();
    page.content.Append(PageHead(true));
    page.content.Append(PageFoot());
    return page;
}

} // namespace

// A design print also names component and position, which moves the date from y 30 to 35. Its last
// 5 mm row thus ends at 40, where the first headings of the design pages stand, so another row
// would run into them.
TBand PageHead(bool designPrint) {
    TBand b;
    b.height = 35;
    b.Picture(118, 0, 50, 14, QString::fromLatin1(artwork::kLogoMaker)).align = THAlign::Right;
    b.Line(0, 17, 168, 17, 0.3);
    // One 5 mm row per cell. A long text wraps to three lines and then is set smaller, never cut (a
    // position that ends "Nr. 17" must not print like "Nr. 18"); the rows below and the page move down.
    auto cell = [&](double x, double y, double width, const char* text) {
        TTextItem& t = b.Text(x, y, width, QString::fromLatin1(text), 9);
        t.height = 5;
        t.clip = true;
        t.minPointSize = kSmallestUserTextPt;
        t.headLines = 3;
    };
    cell(0, 20, 25, "[RCompanyDesc]");
    cell(25, 20, 58, "[RCompany]");
    cell(84, 20, 35, "[RProjectDesc]");
    cell(119, 20, 49, "[RProject]");
    cell(0, 25, 25, "[RCompanyAdressDesc]");
    cell(25, 25, 58, "[RCompanyAdress]");
    cell(0, 30, 25, "[RCompanyReviserDesc]");
    cell(25, 30, 58, "[RCompanyReviser]");
    if (designPrint) {
        cell(84, 25, 35, "[RComponentDesc]");
        cell(119, 25, 49, "[RComponent]");
        cell(84, 30, 35, "[RPositionDesc]");
        cell(119, 30, 49, "[RPosition]");
        cell(84, 35, 35, "[RDateDesc]");
        cell(119, 35, 49, "[RDate]");
    } else {
        cell(84, 30, 35, "[RDateDesc]");
        cell(119, 30, 49, "[RDate]");
    }
    return b;
}

TBand PageFoot() {
    TBand b;
    b.Line(0, 259, 168, 259, 0.3);
    // The ticks mark the column edges; the texts below start 1 mm to the right of them, at 1, 47
    // and 98.
    for (double x : {0.0, 46.0, 97.0, 168.0})
        b.Line(x, 259, x, 264, 0.3);
    b.Text(1, 264, 44, "[RFooterCompany]", 8);
    b.Text(47, 264, 48, "[RFooterAdress]", 8);
    b.Text(98, 264, 49, "[RFooterSoftware]", 8);
    b.Text(148, 264, 13, "[RFooterPage]", 8);
    // These two count within one print-out, whereas [Sheet] below runs through a bound project
    // PDF.
    b.Text(160, 264, 7.5, "[Page]/[TotalPages]", 8, THAlign::Right);
    b.Text(47, 268, 48, "[RFooterWeb]", 8).color = kWebBlue;
    b.Text(98, 268, 49, "[RFooterSoftwareVersion]", 8);
    // The project file and the checksum of the member's inputs, so that a sheet finds its file; the
    // running sheet number of a bound project print-out.
    TTextItem& file = b.Text(1, 268, 44, "[RFooterFile]", 8);
    file.height = 3.8;
    file.clip = true;
    file.minPointSize = 5;
    // Right-aligned from beside the version's short text, so that "Blatt 2704 von 2704" stays on one line.
    TTextItem& sheet = b.Text(122, 268, 45.5, "[Sheet]", 8, THAlign::Right);
    sheet.height = 3.8;
    sheet.clip = true;
    sheet.minPointSize = 5;
    return b;
}

// The variants differ in name and in section 5 on page 3. The pages are added in a fixed order
// that SetDesignOutline and kFullPrintSettingsPage refer to by zero-based index, so a page
// inserted in between needs changes there as well.
std::unique_ptr<TReport> CreateFullPrintTemplate(bool adjustable) {
    auto report = std::make_unique<TReport>(adjustable ? QStringLiteral("FrxFullPrint")
                                                       : QStringLiteral("FrxFullPrintNotAdjustable"));
    // Page 1: anchor, panel, drawings, section values, overall result.
    {
        TReportPage& page = AddDesignPage(*report);
        TBand& b = page.content;
        // The heading is hidden on this page, yet the outline still lists section 1 here. The
        // short print shows it.
        Heading(b, 40, "1. [RFirstInputData]").hidden = true;
        b.Text(5, 50, 45, "[RAnchorDesc]");
        b.Text(50, 50, 118, "[RAnchor]");
        b.Text(50, 64, 118, "[New Variable1]");
        b.Text(5, 80, 45, "[RParapetDesc]");
        b.Text(50, 80, 118, "[RParapet]");
        Drawings(b, 109, 109);
        b.Text(5, 207, 163, "[New Variable2]");
        b.Text(5, 220, 163, "[ROverallResult]").bold = true;
        b.Text(5, 228, 163, "[RResultComment]");
        GeometryChecks(b, 233, 239);
        b.Text(5, 239, 163, "[RCalculateFixturesExtra]");
        // Each break is the y at which a block starts: parapet, drawings and section values. If a
        // block moves, its break has to move with it.
        page.breaks = {80, 109, 207};
    }
    // Page 2: loads, load-bearing safety, serviceability, buckling.
    {
        TReportPage& page = AddDesignPage(*report);
        page.breaks = {65, 85, 105, 136, 210, 245};
        TBand& b = page.content;
        LoadsBlock(b);
        Heading(b, 136, "3. [RThirdlyEvidence]");
        b.Text(5, 141, 163, "3.1 [RThirdlyOneStructuralSafety]");
        for (int i = 0; i < 3; ++i) {
            const double y = 150 + 18 * i;
            const QString p = QStringLiteral("RStructuralSafety") + QChar(u'A' + i);
            b.Text(10, y, 158, "[" + p + "Desc]");
            b.Text(10, y + 9, 70, "[RAuslastung]");
            OneLine(b.Text(120, y + 9, 30, "[" + p + "]  [" + p + "Limit] ", 10, THAlign::Right));
            VerdictCell(b, 150, y + 9, "[" + p + "OK]");
            b.Text(10, y + 13.5, 157.5, "[" + p + "Reason]", 8, THAlign::Right);
        }
        b.Text(5, 210, 163, "3.2 [RThirdlyTwoServiceability]");
        b.Text(10, 215, 158, "[RHorizontalDisplacementParapetAnchor]");
        b.Text(10, 220, 14, "f<sub>y,k</sub><sup>C</sup> =");
        b.Text(24, 220, 40, "[RFy_k_C]");
        b.Text(10, 230, 158, "[RVerticalDisplacementParapetAnchor]");
        b.Text(10, 235, 14, "f<sub>z,k</sub><sup>C</sup> =");
        b.Text(24, 235, 40, "[RFz_k_C]");
        b.Text(5, 245, 75, "3.3 [RThirdlyThreeBuckling]");
        b.Text(86, 245, 82, "[RBuckling]", 10, THAlign::Right);
        // Printed only when a check of the group failed without counting: the page keeps its length.
        TTextItem& reason = b.Text(10, 250, 158, "[RBucklingReason]", 7, THAlign::Right);
        reason.visibleIf = QStringLiteral("RBucklingReasonShown");
    }
    // Page 3: the fixed end (4) and the front compression bearing (5).
    {
        TReportPage& page = AddDesignPage(*report);
        // One list serves both variants; the entries from 175 on belong to blocks that only the
        // adjustable one has.
        page.breaks = {60, 75, 95, 115, 135, 175, 190, 205, 224};
        TBand& b = page.content;
        Heading(b, 40, "4. [RFourthlyEvidence]");
        b.Text(5, 45, 163, "4.1 [RFourthlyOneReinforcement]");
        ProofRow(b, 53, "RFourthlyOneReinforcementValue", "R41Calculation");
        b.Text(5, 60, 163, "4.2 [RFourthlyTwoConcrete]");
        ProofRow(b, 68, "RFourthlyTwoConcreteValue", "R42Calculation");
        b.Text(5, 75, 163, "4.3 [RFourthlyThreeWeldseam]");
        ProofRow(b, 83, "RFourthlyThreeWeldseamValue", "R43Calculation");
        Heading(b, 95, "5. [RFifthlyEvidence]");
        b.Text(5, 100, 163, "5.1 [RFifthlyOneRaise]");
        // The formula is fixed text and there is no calculation, so ProofRow does not fit. The
        // value still ends at x 150, in line with the values of the other rows.
        b.Text(15, 108, 55, "min A<sub>z,d</sub> =", 10, THAlign::Right);
        b.Text(100, 108, 50, "[RFifthlyOneRaiseValue]", 10, THAlign::Right);
        VerdictCell(b, 150, 108, "[RFifthlyOneRaiseValueOK]");
        b.Text(5, 115, 163, "5.2 [RFifthlyTwoWeb]");
        ProofRow(b, 123, "RFifthlyTwoWebValue", "R52Calculation", 5);
        // Without adjustment, proofs 5.3 to 5.6 are left out. The concrete proof moves up to y 135
        // but keeps its number 5.7, so a number stands for the same proof in both variants.
        if (adjustable) {
            b.Text(5, 135, 163, "5.3 [RFifthlyThreeThreadedPlate]");
            ThreePartRows(b, 143, "RFifthlyThreeThreadedPlateValue", "R53%1Calculation");
            b.Text(5, 175, 163, "5.4 [RFifthlyFourthWeldseam]");
            ProofRow(b, 183, "RFifthlyFourthWeldseamValue", "R54Calculation");
            b.Text(5, 190, 163, "5.5 [RFifthlyFiveAdjustingScrew]");
            ProofRow(b, 198, "RFifthlyFiveAdjustingScrewValue", "R55Calculation");
            b.Text(5, 205, 163, "5.6 [RFifthlySixPunching]");
            ProofRow(b, 213, "RFifthlySixPunchingValue", "R56Calculation");
            b.Text(5, 224, 163, "5.7 [RFifthlySevenConcrete]");
            ProofRow(b, 232, "RFifthlySevenConcreteValue", "R57Calculation");
        } else {
            b.Text(5, 135, 163, "5.7 [RFifthlySevenConcrete]");
            ProofRow(b, 144, "RFifthlySevenConcreteValue", "R57Calculation");
        }
    }
    // Page 4: the rear tension bearing (6) and the summary (7).
    {
        TReportPage& page = AddDesignPage(*report);
        // A three-part proof takes 30 mm from its first row, and the next block starts just after
        // that: rows from 53.5 lead to the break at 84, from 112 to 143.4, from 151.4 to 183.
        page.breaks = {84, 104, 143.4, 183};
        TBand& b = page.content;
        Heading(b, 40, "6. [RSixthsEvidence]");
        b.Text(5, 45.5, 163, "6.1 [RSixthsOneBelt]");
        ThreePartRows(b, 53.5, "RSixthsOneBeltValue", "R61%1Calculation");
        b.Text(5, 84, 163, "6.2 [RSixthsTwoToothing]");
        ProofRow(b, 92, "RSixthsTwoToothingValue", "R62Calculation");
        b.Text(5, 104, 163, "6.3 [RSixthsThreeZDirection]");
        ThreePartRows(b, 112, "RSixthsThreeZDirectionValue", "R63%1Calculation");
        b.Text(5, 143.4, 163, "6.4 [RSixthsFourthXYDirection]");
        ThreePartRows(b, 151.4, "RSixthsFourthXYDirectionValue", "R64%1Calculation");
        Heading(b, 183, "7. [RSeventhlySummary]");
        b.Text(5, 191, 163, "[RSeventhlySummaryValue]");
        b.Text(4, 201, 164, "[RSeventhlySummaryNotes]", 8).compactBlankLines = true;
    }
    // Page 5: administrator settings, printed only in administrator mode.
    {
        TReportPage& page = AddDesignPage(*report);
        page.content.Append(SettingsPage(0));
        page.breaks = {115, 186};
        // Off by default; FullPrint sets the visibility on each call from the administrator mode,
        // before the layout.
        page.visible = false;
    }
    return report;
}

// A shorter counterpart of the full print with three pages: input data, loads with a condensed
// proof and summary, and the settings. It needs no second variant, because no proof in it depends
// on the adjustment.
std::unique_ptr<TReport> CreateShortPrintTemplate() {
    auto report = std::make_unique<TReport>(QStringLiteral("FrxShortPrint"));
    {
        TReportPage& page = AddDesignPage(*report);
        page.breaks = {90, 111, 209};
        TBand& b = page.content;
        Heading(b, 40, "1. [RFirstInputData]");
        b.Text(5, 50, 45, "[RAnchorDesc]");
        b.Text(50, 50, 118, "[RAnchor]");
        b.Text(50, 71, 118, "[New Variable1]");
        b.Text(5, 90, 45, "[RParapetDesc]");
        b.Text(50, 90, 118, "[RParapet]");
        // The plan view starts 4 mm below the side view, which brings the lower edges to 198 and
        // 197, almost level.
        Drawings(b, 111, 115);
        b.Text(5, 209, 163, "[New Variable2]");
        b.Text(5, 220, 163, "[ROverallResult]").bold = true;
        b.Text(5, 227, 163, "[RResultComment]");
        GeometryChecks(b, 233, 240);
        b.Text(5, 240, 163, "[RCalculateFixturesExtra]");
    }
    {
        TReportPage& page = AddDesignPage(*report);
        page.breaks = {65, 85, 105, 135, 155, 175};
        TBand& b = page.content;
        LoadsBlock(b);
        Heading(b, 135, "3. [RThirdlyEvidence]");
        b.Text(5, 140, 163, "3.1 [RThirdlyOneStructuralSafety]");
        b.Text(10, 145, 154, "[RStructuralSafetyValue]");
        b.Text(5, 155, 163, "3.2 [RThirdlyTwoServiceability]");
        b.Text(10, 160, 158, "[RHorizontalDisplacementParapetAnchor]");
        b.Text(10, 165, 14, "f<sub>y,k</sub><sup>C</sup> =");
        b.Text(24, 165, 24, "[RFy_k_C],");
        b.Text(48, 165, 15, " f<sub>z,k</sub><sup>C</sup> =");
        b.Text(63, 165, 30, "[RFz_k_C]");
        // Section numbers stand in the template and not in the dictionary text, so the same key
        // appears as 4 here and as 7 in the full print.
        Heading(b, 175, "4. [RSeventhlySummary]");
        b.Text(5, 185, 163, "[RSeventhlySummaryValue]");
        b.Text(4, 195, 164, "[RSeventhlySummaryNotes]", 8).compactBlankLines = true;
    }
    {
        TReportPage& page = AddDesignPage(*report);
        page.content.Append(SettingsPage(-3));
        page.breaks = {112, 183};
        // This page depends on a variable of the report in addition to the visibility that
        // ShortPrint sets.
        page.visibleIf = QStringLiteral("RAdminPwd");
    }
    return report;
}

// Laid out as a list: the data band prints the rows of the data set that TKioPrintOuts attaches.
// The column positions 0, 20, 50 and 70 occur in the column head, the repeated head and the data
// band, and must be changed in all three.
std::unique_ptr<TReport> CreatePartsListTemplate() {
    auto report = std::make_unique<TReport>(QStringLiteral("FrxPartsListPrint"));
    report->PageHead() = PageHead(false);
    report->PageFoot() = PageFoot();
    TBand& head = report->ColumnHead();
    head.height = 35;
    head.Text(0, 5, 168, "[RPartsList]", 11);
    head.Text(0, 15, 168, "[RAmountRequired]", 10);
    head.Text(0, 25, 18, "[RNumber]").bold = true;
    head.Text(20, 25, 28, "[RPosition]").bold = true;
    head.Text(50, 25, 15, "[RCountKio]").bold = true;
    head.Text(70, 25, 60, "[RKio]").bold = true;
    head.Line(0, 31, 168, 31, 0.3);
    // The column heads again on every further page.
    TBand& repeated = report->RepeatedHead();
    repeated.height = 10;
    repeated.Text(0, 3, 18, "[RNumber]").bold = true;
    repeated.Text(20, 3, 28, "[RPosition]").bold = true;
    repeated.Text(50, 3, 15, "[RCountKio]").bold = true;
    repeated.Text(70, 3, 60, "[RKio]").bold = true;
    repeated.Line(0, 9, 168, 9, 0.3);
    TBand& data = report->DataBand();
    // The row is filled exactly while nothing grows: 1 mm of space above the text plus its 9 mm
    // box.
    data.height = 10;
    data.Text(0, 1, 16, "[RNumberValue]");
    // The row grows with the position's text (and the anchor's), as entered.
    auto growing = [&](double x, double width, const char* text) {
        TTextItem& t = data.Text(x, 1, width, QString::fromLatin1(text));
        t.height = 9;
        t.clip = true;
        t.grow = true;
        t.minPointSize = kSmallestUserTextPt;
    };
    growing(20, 28, "[RPositionValue]");
    data.Text(50, 1, 15, "[RCountKioValue]");
    growing(70, 60, "[RKioValue]");
    // Rows end 1 mm above the foot line, which PageFoot draws at y 259.
    report->SetListBottom(258);
    return report;
}

// Built like the parts list, with columns at 0, 22 and 40 that both heads and the data band have
// to share.
std::unique_ptr<TReport> CreateTenderTextTemplate() {
    auto report = std::make_unique<TReport>(QStringLiteral("FrxTenderTextPrint"));
    report->PageHead() = PageHead(false);
    report->PageFoot() = PageFoot();
    TBand& head = report->ColumnHead();
    head.height = 25;
    head.Text(0, 5, 168, "[RTenderText]", 11);
    head.Text(0, 15, 20, "[RMatPos]").bold = true;
    head.Text(22, 15, 18, "[RCount]").bold = true;
    head.Text(40, 15, 128, "[RDescription]").bold = true;
    head.Line(0, 21, 168, 21, 0.3);
    TBand& repeated = report->RepeatedHead();
    repeated.height = 10;
    repeated.Text(0, 3, 20, "[RMatPos]").bold = true;
    repeated.Text(22, 3, 18, "[RCount]").bold = true;
    repeated.Text(40, 3, 128, "[RDescription]").bold = true;
    repeated.Line(0, 9, 168, 9, 0.3);
    TBand& data = report->DataBand();
    // The starting height is 1 mm of space plus the 27 mm box of the description. Of the three
    // cells only the description is set to grow with its text.
    data.height = 28;
    data.Text(0, 1, 20, "[RMatPosValue]", 9);
    data.Text(22, 1, 18, "[RCountValue]", 9);
    auto& description = data.Text(40, 1, 128, "[RDescriptionValue]", 8);
    description.height = 27;
    description.clip = true;
    description.grow = true;
    description.minPointSize = kSmallestUserTextPt;
    report->SetListBottom(258);
    return report;
}

} // namespace kio::print
