#pragma once

// Fills the report templates of the print-outs: the full and the short design print-out of one
// construction member, and the parts list and tender texts of a whole project.

#include <QDate>
#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

#include "KioReport.h"
#include "KioTypes.h"

class TKioProject;
class TKioComponent;
class TKio;

enum class TKIOPrintType { FULL_PRINT, SHORT_PRINT, PARTS_LIST_PRINT, TENDER_TEXT_PRINT };

// One row of the parts list.
struct TKIOPartsListItem {
    std::string Number;
    std::string Position;
    std::string CountKio;
    std::string Kio;
    std::string CountFixtures; // not shown by the template
    std::string Fixtures;      // not shown by the template
};

// One row of the tender texts.
struct TKIOTenderTextItem {
    std::string MatPos;
    std::string Count;
    std::string Description;
};

// One anchor type of a project: members whose anchors agree in these values share a tender row.
class TKIOAnchor {
public:
    TKIOAnchor(TKIOAnchorVersion version, bool modalityAdjustable, int model, double length, double gapE,
               int quantity, double d_1, double d_s, bool isSpecialScrew, bool isStainlessSteel,
               bool ceilingTileCrackedConcrete, double ceilingTileF_ck, double h_1, double c_1);

    TKIOAnchorVersion Version;
    bool ModalityAdjustable;
    int Model;
    double Length; // mm
    double GapE;   // mm
    int Quantity;  // pairs
    double D_1, D_s;
    bool IsSpecialScrew, IsStainlessSteel, CeilingTile_CrackedConcrete;
    double CeilingTile_F_ck, H_1, C_1;
};

// The selected result lacks a proof that the print-out shows, or there is no selected result:
// the print ends without a document.
class EPrintOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TKioPrintOut {
public:
    // The template, the project and the data set are not owned.
    TKioPrintOut(kio::report::TReport* frxReport, TKIOPrintType printType, const TKioProject* kioProject,
                 int kioComponentIndex);

    void SetKioProject(const TKioProject* project) { FKioProject = project; }
    void SetKioComponentIndex(int index) { FKioComponentIndex = index; }
    void SetFrxReport(kio::report::TReport* report) { FFrxReport = report; }
    kio::report::TReport* GetFrxReport() const { return FFrxReport; }
    TKIOPrintType GetPrintType() const { return FPrintType; }
    // Installs this object as the row source of the data set (parts list and tender texts).
    void SetFrxUserDataSet(kio::report::TUserDataSet* dataSet);

    // Administrator mode: " admin-mode" in the footer (the settings page is switched by the caller).
    void SetAdminMode(bool isAdmin) { FIsAdminMode = isAdmin; }
    // The date printed in the head; an invalid date (the default) prints today's.
    void SetPrintDate(const QDate& date) { FPrintDate = date; }
    // The name of the project's file, printed in the foot ("" for a project not saved yet).
    void SetProjectFileName(const QString& name) { FProjectFileName = name; }
    // The full print-out derives every proof, not only the decisive one of each group.
    void SetAllDerivations(bool all) { FAllDerivations = all; }
    bool GetAllDerivations() const { return FAllDerivations; }

    // The first 8 hex digits of the SHA-256 of the member's record as the project file holds it: a
    // sheet names the inputs it was printed from.
    static QString InputChecksum(const TKioComponent& member);

    // Set every variable of the template; nothing without a template or project. Throw
    // EPrintOutError when the member has no selected result or its proof table lacks a proof.
    void CreateFullPrint();
    void CreateShortPrint();
    void CreatePartsList();
    void CreateTenderText();

    const std::vector<TKIOPartsListItem>& GetPartsList() const { return FMasterPartsList; }
    const std::vector<TKIOTenderTextItem>& GetTenderText() const { return FMasterTenderText; }

    // The number with exactly `Digit` decimals (halves away from zero), the decimal separator of the
    // user's locale (QLocale's default) and no thousands separator.
    static QString RS(double Number, int Digit);
    // The shortest form of the number with the locale's decimal separator ("550", "42,5").
    static QString RSGeneral(double Number);

    // Derived texts shared with other print-outs.
    static QString VersionCode(const TKIOResult& result); // N, NJ, A, AJ; "–" without a version
    static QString SetName(int model, bool adjustable);   // "KIO-SetJ-5/6"; "" outside 1..8
    static QString ConcreteClass(double f_ck);            // "C30/37"; "" for other strengths
    static bool IsDesignFailed(const TKIOResult& result);

    // The anchor types of the project in order of first appearance (members without a result skipped).
    static std::vector<TKIOAnchor> AnchorTypes(const TKioProject& project);

private:
    void SetHeaderFooter(bool withMember);
    void SetDesignBody(const TKio& kio, const TKIOResult& result, bool isShort);
    // `run`: the result calculated once more with the proofs' intermediate values (null when that run
    // did not reproduce the result); the reasons beside the verdicts quote them.
    void SetProofRows(const TKio& kio, const TKIOResult& result, const TKio* run);
    void SetSettingsPage(const TKio& kio);
    // The design case of the member to print; throws when none is selected or it has no chosen result.
    const TKio& MemberWithResult() const;
    const TKIOProof& Proof(const TKIOResult& result, ProofKey key) const;
    void SetText(const char* name);                        // the variable holds the text of its own key
    void Set(const char* name, const QString& markupText); // a text of the program (may carry markup)

    kio::report::TReport* FFrxReport;
    kio::report::TUserDataSet* FFrxUserDataSet = nullptr;
    TKIOPrintType FPrintType;
    const TKioProject* FKioProject;
    int FKioComponentIndex;
    std::vector<TKIOPartsListItem> FMasterPartsList;
    std::vector<TKIOTenderTextItem> FMasterTenderText;
    int FMasterIndex = 0;
    bool FIsAdminMode = false;
    QDate FPrintDate;
    QString FProjectFileName;
    bool FAllDerivations = false;
};

// Text of a dictionary key (UTF-8 to QString), and the same with "%s" arguments.
QString TextOf(const char* key);
QString FormatOf(const char* key, const std::vector<QString>& args);
