/*
 * Turns a project into finished print-outs: a prepared report for one member or list, or one bound
 * PDF for many members. For a single print the template's variables are filled, the report is
 * prepared, and then the outline is set, because its page numbers come from the layout. Templates
 * are reused, so a returned report holds its content only until the next print from the same
 * template. The bound PDF therefore gives each thread its own templates, lays the members out once
 * to count sheets and again to draw them, and joins the parts in order.
 */
#include "KioPrintJobs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <clocale>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

#include "ClassKioProject.h"
#include "ClassStandardFnc.h"
#include "KioParallel.h"
#include "KioPrintTemplates.h"

namespace kio::print {

namespace {

QString Plain(const char* key) { return report::StripMarkup(TextOf(key)); }

// The member as its outline entry names it: position and name.
QString MemberTitle(const TKioProject& project, int memberIndex) {
    const TKioComponent& member = project.Component(memberIndex);
    return QString::fromStdString(member.GetPosition()) + QStringLiteral(" – ") +
           QString::fromStdString(member.GetComponent());
}

} // namespace

// Needs a prepared report, because page numbers are read from its layout. Entries are appended, so
// a caller that reuses a report clears its outline first. The member gets level 0 and its sections
// level 1; with firstPage 10, a section on the report's page 2 is entered at page 12.
void SetDesignOutline(report::TReport& report, TKIOPrintType type, const TKioProject& project,
                      int memberIndex, bool adminMode, int firstPage) {
    auto& outline = report.Outline();
    outline.push_back({MemberTitle(project, memberIndex), firstPage, 0});
    auto prepared = [&](const QString& title, int page) { outline.push_back({title, firstPage + page, 1}); };
    // A template page may take more than one sheet (a grown head): its sections open on its first.
    auto section = [&](const QString& title, int templatePage) {
        // A negative result means that the template page has no prepared sheet; the section then
        // gets no entry.
        const int page = report.PreparedPageOf(templatePage);
        if (page >= 0)
            prepared(title, page);
    };
    if (type == TKIOPrintType::FULL_PRINT) {
        // The second argument is the zero-based template page, in the order
        // CreateFullPrintTemplate adds them: sections 2 and 3 share page 1, 4 and 5 page 2, 6 and
        // 7 page 3. Moving a section to another page means changing its index here.
        section("1. " + Plain("RFirstInputData"), 0);
        section("2. " + Plain("RSecondLoad"), 1);
        section("3. " + Plain("RThirdlyEvidence"), 1);
        section("4. " + Plain("RFourthlyEvidence"), 2);
        section("5. " + Plain("RFifthlyEvidence"), 2);
        section("6. " + Plain("RSixthsEvidence"), 3);
        section("7. " + Plain("RSeventhlySummary"), 3);
        if (adminMode)
            section(Plain("RSettings"), kFullPrintSettingsPage);
        // The pages after the template's (assumptions, appendix) name their sections themselves.
        for (const report::TOutlineEntry& e : report.PageSections())
            prepared(e.title, e.page);
    } else {
        section("1. " + Plain("RFirstInputData"), 0);
        section("2. " + Plain("RSecondLoad"), 1);
        if (adminMode)
            section(Plain("RSettings"), kShortPrintSettingsPage);
        for (const report::TOutlineEntry& e : report.PageSections())
            prepared(e.title, e.page);
    }
}

// Members are initialised in the order the class declares them: templates, data sets, then the
// print-outs that take raw template pointers, so each pointer refers to a finished object.
// Destruction runs backwards, so the print-outs go before their templates.
TKioPrintOuts::TKioPrintOuts()
    : FFrxFullPrint(CreateFullPrintTemplate(true)),
      FFrxFullPrintNotAdjustable(CreateFullPrintTemplate(false)), FFrxShortPrint(CreateShortPrintTemplate()),
      FFrxPartsListPrint(CreatePartsListTemplate()), FFrxTenderTextPrint(CreateTenderTextTemplate()),
      FFrxUDSPartsList(std::make_unique<report::TUserDataSet>(
          QStringList{"RNumberValue", "RPositionValue", "RCountKioValue", "RKioValue", "RCountFixturesValue",
                      "RFixturesValue"})),
      // The tender description is made of dictionary texts and renders their markup.
      FFrxUDSTenderText(std::make_unique<report::TUserDataSet>(
          QStringList{"RMatPosValue", "RCountValue", "RDescriptionValue"}, QStringList{"RDescriptionValue"})),
      FKioFullPrintOut(
          std::make_unique<TKioPrintOut>(FFrxFullPrint.get(), TKIOPrintType::FULL_PRINT, nullptr, -1)),
      FKioFullPrintOutNotAdjustable(std::make_unique<TKioPrintOut>(FFrxFullPrintNotAdjustable.get(),
                                                                   TKIOPrintType::FULL_PRINT, nullptr, -1)),
      FKioShortPrintOut(
          std::make_unique<TKioPrintOut>(FFrxShortPrint.get(), TKIOPrintType::SHORT_PRINT, nullptr, -1)),
      FKioPartsListPrintOut(std::make_unique<TKioPrintOut>(FFrxPartsListPrint.get(),
                                                           TKIOPrintType::PARTS_LIST_PRINT, nullptr, -1)),
      FKioTenderTextPrintOut(std::make_unique<TKioPrintOut>(FFrxTenderTextPrint.get(),
                                                            TKIOPrintType::TENDER_TEXT_PRINT, nullptr, -1)) {
    FFrxPartsListPrint->SetRowSource(FFrxUDSPartsList.get());
    FFrxTenderTextPrint->SetRowSource(FFrxUDSTenderText.get());
}

// The member's selected result decides the template: an adjustable one gets the variant with
// proofs 5.3 to 5.6. Page visibility, project, index, date and file name all go in before
// CreateFullPrint and Prepare, since filling and layout depend on them. The report stays owned by
// this object.
report::TReport& TKioPrintOuts::FullPrint(const TKioProject& project, int memberIndex, bool adminMode,
                                          report::TDocumentInfo& info, const QDate& date) {
    if (memberIndex < 0 || memberIndex >= project.Count())
        throw EPrintOutError("no construction member selected");
    const TKIOResult& r = project.Component(memberIndex).GetKio().GetSelectedKIOResult();
    const bool adjustable = r.IsModalityAdjustable;
    report::TReport& report = adjustable ? *FFrxFullPrint : *FFrxFullPrintNotAdjustable;
    TKioPrintOut& printOut = adjustable ? *FKioFullPrintOut : *FKioFullPrintOutNotAdjustable;
    report.SetPageVisible(kFullPrintSettingsPage, adminMode);
    printOut.SetKioProject(&project);
    printOut.SetKioComponentIndex(memberIndex);
    printOut.SetAdminMode(adminMode);
    printOut.SetPrintDate(date);
    printOut.SetProjectFileName(FProjectFileName);
    printOut.CreateFullPrint();
    info = DocumentInfo(TKIOPrintType::FULL_PRINT, project, memberIndex, date);
    report.Prepare();
    // SetDesignOutline only appends, so entries of a member printed earlier from this template
    // must not be left in the list.
    report.Outline().clear();
    SetDesignOutline(report, TKIOPrintType::FULL_PRINT, project, memberIndex, adminMode, 0);
    return report;
}

report::TReport& TKioPrintOuts::ShortPrint(const TKioProject& project, int memberIndex, bool adminMode,
                                           report::TDocumentInfo& info, const QDate& date) {
    if (memberIndex < 0 || memberIndex >= project.Count())
        throw EPrintOutError("no construction member selected");
    FFrxShortPrint->SetPageVisible(kShortPrintSettingsPage, adminMode);
    FKioShortPrintOut->SetKioProject(&project);
    FKioShortPrintOut->SetKioComponentIndex(memberIndex);
    FKioShortPrintOut->SetAdminMode(adminMode);
    FKioShortPrintOut->SetPrintDate(date);
    FKioShortPrintOut->SetProjectFileName(FProjectFileName);
    FKioShortPrintOut->CreateShortPrint();
    info = DocumentInfo(TKIOPrintType::SHORT_PRINT, project, memberIndex, date);
    FFrxShortPrint->Prepare();
    FFrxShortPrint->Outline().clear();
    SetDesignOutline(*FFrxShortPrint, TKIOPrintType::SHORT_PRINT, project, memberIndex, adminMode, 0);
    return *FFrxShortPrint;
}

// The list covers the whole project, hence the index -1, which leaves the member name out of the
// title. Assigning the outline replaces an earlier one, so no separate clear is needed.
report::TReport& TKioPrintOuts::PartsList(const TKioProject& project, bool adminMode,
                                          report::TDocumentInfo& info, const QDate& date) {
    FKioPartsListPrintOut->SetKioProject(&project);
    FKioPartsListPrintOut->SetFrxUserDataSet(FFrxUDSPartsList.get());
    FKioPartsListPrintOut->SetAdminMode(adminMode);
    FKioPartsListPrintOut->SetPrintDate(date);
    FKioPartsListPrintOut->SetProjectFileName(FProjectFileName);
    FKioPartsListPrintOut->CreatePartsList();
    info = DocumentInfo(TKIOPrintType::PARTS_LIST_PRINT, project, -1, date);
    FFrxPartsListPrint->Prepare();
    FFrxPartsListPrint->Outline() = {{Plain("RPartsList"), 0, 0}};
    return *FFrxPartsListPrint;
}

report::TReport& TKioPrintOuts::TenderText(const TKioProject& project, bool adminMode,
                                           report::TDocumentInfo& info, const QDate& date) {
    FKioTenderTextPrintOut->SetKioProject(&project);
    FKioTenderTextPrintOut->SetFrxUserDataSet(FFrxUDSTenderText.get());
    FKioTenderTextPrintOut->SetAdminMode(adminMode);
    FKioTenderTextPrintOut->SetPrintDate(date);
    FKioTenderTextPrintOut->SetProjectFileName(FProjectFileName);
    FKioTenderTextPrintOut->CreateTenderText();
    info = DocumentInfo(TKIOPrintType::TENDER_TEXT_PRINT, project, -1, date);
    FFrxTenderTextPrint->Prepare();
    FFrxTenderTextPrint->Outline() = {{Plain("RTenderText"), 0, 0}};
    return *FFrxTenderTextPrint;
}

QByteArray TKioPrintOuts::ProjectPdf(const TKioProject& project, bool full, bool adminMode,
                                     report::TDocumentInfo& info, const QDate& date) {
    // Three members give the indices 0, 1, 2. A negative count is raised to 0 first, because the
    // cast to size_t would turn it into a huge size. An empty list ends in the EPrintOutError of
    // WriteProjectPdf.
    std::vector<int> all(static_cast<std::size_t>(std::max(project.Count(), 0)));
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    return ProjectPdf(project, all, full, adminMode, info, date);
}

// DocumentInfo supplies author and subject; its title is then replaced. The two flags pick one of
// four dictionary keys, for example PrintOutTitleFullPrintChosen when both are true.
report::TDocumentInfo ProjectDocumentInfo(const TKioProject& project, bool full, bool chosen,
                                          const QDate& date) {
    report::TDocumentInfo info =
        DocumentInfo(full ? TKIOPrintType::FULL_PRINT : TKIOPrintType::SHORT_PRINT, project, -1, date);
    const char* key = chosen ? (full ? "PrintOutTitleFullPrintChosen" : "PrintOutTitleShortPrintChosen")
                             : (full ? "PrintOutTitleFullPrintAll" : "PrintOutTitleShortPrintAll");
    info.title =
        FormatOf(key, {(date.isValid() ? date : QDate::currentDate()).toString(QStringLiteral("yyyy-MM-dd")),
                       QString::fromStdString(project.GetProject())});
    return info;
}

QByteArray TKioPrintOuts::ProjectPdf(const TKioProject& project, const std::vector<int>& given, bool full,
                                     bool adminMode, report::TDocumentInfo& info, const QDate& date,
                                     bool chosen) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    WriteProjectPdf(buffer, project, given, full, adminMode, info, date, chosen);
    return pdf;
}

namespace {

// A print-out object of its own for every thread that lays out members: the templates hold the
// variables of the member at hand.
class TPrintOutsPerThread {
public:
    TPrintOutsPerThread(QString fileName, bool allDerivations)
        : FFileName(std::move(fileName)), FAllDerivations(allDerivations) {}
    // Creates the calling thread's set on its first call and returns the same one afterwards. The
    // lock covers only the map: an insertion into a std::map leaves references to other entries
    // valid, and a thread asks just for the entry under its own id, so it can use its set after
    // the lock is released.
    TKioPrintOuts& Mine() {
        const std::lock_guard lock(FMutex);
        std::unique_ptr<TKioPrintOuts>& outs = FOuts[std::this_thread::get_id()];
        if (!outs) {
            outs = std::make_unique<TKioPrintOuts>();
            outs->SetProjectFileName(FFileName);
            outs->SetAllDerivations(FAllDerivations);
        }
        return *outs;
    }

private:
    QString FFileName;
    bool FAllDerivations;
    std::mutex FMutex;
    std::map<std::thread::id, std::unique_ptr<TKioPrintOuts>> FOuts;
};

// What the binding needs of a member before its pages are drawn: their count and its outline.
struct TMemberPages {
    int pages = 0;
    // Pages count from 0 at the member's own first sheet; WriteProjectPdf shifts them to their
    // place in the bound document.
    std::vector<report::TOutlineEntry> outline;
};

} // namespace

// The value is also kept here, because WriteProjectPdf passes it to the sets it creates for its
// threads.
void TKioPrintOuts::SetAllDerivations(bool all) {
    FAllDerivations = all;
    FKioFullPrintOut->SetAllDerivations(all);
    FKioFullPrintOutNotAdjustable->SetAllDerivations(all);
}

void TKioPrintOuts::WriteProjectPdf(QIODevice& out, const TKioProject& project, const std::vector<int>& given,
                                    bool full, bool adminMode, report::TDocumentInfo& info, const QDate& date,
                                    bool chosen) {
    // The range test comes first, so Component is called only with an index inside the project.
    // Order and duplicates of the given list are kept: an index listed twice is printed twice.
    std::vector<int> members;
    for (const int i : given)
        if (i >= 0 && i < project.Count() && project.Component(i).GetKio().IsSelectedKIOResultCurrent())
            members.push_back(i);
    if (members.empty())
        throw EPrintOutError("no construction member has a selected result");
    info = ProjectDocumentInfo(project, full, chosen, date);
    // Every thread lays out and draws whole members with print-out objects of its own. The running
    // sheet number needs the document's sheet count, so the members are laid out once to count their
    // sheets, then again to be drawn, each into a PDF of its own that is bound on in project order.
    TPrintOutsPerThread perThread(FProjectFileName, FAllDerivations);
    // The font database is set up on the calling thread before other threads ask it for fonts.
    (void)QFontMetricsF(QFont(QStringLiteral("Arial"))).height();
    // Serves both passes, so counting and drawing use the same settings. The member's own document
    // properties are dropped, since the PDF carries those of the project. The returned report is
    // overwritten when the same thread lays out its next member.
    auto layOut = [&](std::size_t k) -> report::TReport& {
        report::TDocumentInfo memberInfo;
        TKioPrintOuts& outs = perThread.Mine();
        return full ? outs.FullPrint(project, members[k], adminMode, memberInfo, date)
                    : outs.ShortPrint(project, members[k], adminMode, memberInfo, date);
    };
    // Sized beforehand, so each task writes its own slot and no lock is needed.
    std::vector<TMemberPages> layout(members.size());
    ParallelFor(members.size(), FThreads, [&](std::size_t k) {
        const report::TReport& r = layOut(k);
        layout[k] = {r.PreparedPageCount(), r.Outline()};
    });
    // Running sums with one extra entry for the total: members of 3, 5 and 2 sheets give 0, 3, 8,
    // 10. An outline entry on page 2 of the second member moves to 3 + 2 = 5.
    std::vector<int> firstSheet(members.size() + 1, 0);
    std::vector<report::TOutlineEntry> outline;
    for (std::size_t k = 0; k < members.size(); ++k) {
        firstSheet[k + 1] = firstSheet[k] + layout[k].pages;
        for (const report::TOutlineEntry& e : layout[k].outline)
            outline.push_back({e.title, firstSheet[k] + e.page, e.level});
    }
    const int sheets = firstSheet.back();
    layout.clear();

    report::TPdfBinder binder(out);
    // The first callback may run on several threads at once. The second receives the parts in
    // member order, which the binder relies on because it appends each one to the output.
    ParallelInOrder<QByteArray>(
        members.size(), FThreads,
        [&](std::size_t k) {
            report::TReport& r = layOut(k);
            // Each part is numbered from its offset in the document and with the total of all
            // members, so the first pass has to be complete before this one starts.
            r.NumberSheets(
                [](int sheet, int count) {
                    return FormatOf("RFooterSheet", {QString::number(sheet), QString::number(count)});
                },
                firstSheet[k], sheets);
            return r.PagesPdf();
        },
        [&](std::size_t k, QByteArray& part) {
            // The position at which the binder put the part must equal the start computed in the
            // first pass. A difference means that an earlier part came out with another number of
            // sheets, so printed sheet numbers and outline pages would no longer fit.
            if (binder.Append(part) != firstSheet[k])
                throw report::EReportError("a print-out changed its sheets while it was bound");
            part.clear();
        });
    binder.Finish(info, outline);
}

namespace {

// A device that hands every write on to an output file's sink. An error of the sink is kept and the
// write reported as failed, so that it passes no Qt code as an exception; Rethrow brings it back.
class TSinkDevice : public QIODevice {
public:
    // Only a reference to the sink is kept, so the sink must outlive the device. The device opens
    // itself, because QIODevice refuses writes while closed.
    explicit TSinkDevice(const kio::TOutputSink& sink) : FSink(sink) { open(QIODevice::WriteOnly); }
    void RethrowError() const {
        if (FError)
            std::rethrow_exception(FError);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        // After a failure the sink is not called again, so the error kept is the first one.
        if (FError)
            return -1;
        try {
            FSink(std::string_view(data, static_cast<std::size_t>(size)));
        } catch (...) {
            FError = std::current_exception();
            return -1;
        }
        return size;
    }

private:
    const kio::TOutputSink& FSink;
    std::exception_ptr FError;
};

} // namespace

void TKioPrintOuts::WriteProjectPdf(const kio::TOutputSink& sink, const TKioProject& project,
                                    const std::vector<int>& members, bool full, bool adminMode,
                                    report::TDocumentInfo& info, const QDate& date, bool chosen) {
    TSinkDevice device(sink);
    // A sink error reaches the PDF code as a failed write and may surface as an EReportError. The
    // sink's error is then the cause and is thrown in its place; without one, the EReportError
    // goes on unchanged.
    try {
        WriteProjectPdf(device, project, members, full, adminMode, info, date, chosen);
    } catch (const report::EReportError&) {
        device.RethrowError();
        throw;
    }
    // Covers a failed write after which the PDF code still returned normally.
    device.RethrowError();
}

// An invalid date becomes today, and an index outside the project, such as the -1 of the lists,
// leaves the member name empty. Both lists build their title from date and project alone.
report::TDocumentInfo DocumentInfo(TKIOPrintType type, const TKioProject& project, int memberIndex,
                                   const QDate& date) {
    const QString day = (date.isValid() ? date : QDate::currentDate()).toString(QStringLiteral("yyyy-MM-dd"));
    const QString projectName = QString::fromStdString(project.GetProject());
    QString member;
    if (memberIndex >= 0 && memberIndex < project.Count())
        member = QString::fromStdString(project.Component(memberIndex).GetComponent());
    report::TDocumentInfo info;
    info.subject = TextOf("PrintOutSubject");
    info.author = FormatOf("PrintOutAuthor", {QString::fromLatin1(kio::Version)});
    switch (type) {
    case TKIOPrintType::FULL_PRINT:
        info.title = FormatOf("PrintOutTitleFullPrint", {day, projectName, member});
        break;
    case TKIOPrintType::SHORT_PRINT:
        info.title = FormatOf("PrintOutTitleShortPrint", {day, projectName, member});
        break;
    case TKIOPrintType::PARTS_LIST_PRINT:
        info.title = FormatOf("PrintOutTitlePartsList", {day, projectName});
        break;
    case TKIOPrintType::TENDER_TEXT_PRINT:
        info.title = FormatOf("PrintOutTitleTenderText", {day, projectName});
        break;
    }
    return info;
}

// For example "A/B: x." becomes "A_B_ x": slash and colon turn into underscores, then the final
// dot is cut. A title of dots only would leave nothing, so "KIO" is returned instead.
QString DocumentFileName(const QString& title) {
    QString name;
    for (const QChar c : title) {
        if (c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c))
            name += u'_';
        else
            name += c;
    }
    name = name.trimmed();
    while (name.endsWith(u'.'))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("KIO") : name;
}

// Resets the numeric category for the whole process and leaves the others alone. Under a locale
// with a decimal comma, printf would otherwise write 0,5 where a file format needs 0.5.
void KeepCNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }

// Runs at the end of every Q*Application constructor, after Qt has applied the environment's locale.
Q_COREAPP_STARTUP_FUNCTION(KeepCNumericLocale)

} // namespace kio::print
