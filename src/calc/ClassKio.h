#pragma once

// The design case of one construction member: one façade panel hung on a pair of parapet anchors,
// with its slab, fastener, materials and loads, the product data of the current anchor model, the
// intermediate tables of the calculation and its results.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KioProofFormulas.h"
#include "KioTables.h"
#include "KioTypes.h"

// Truncates a real to an integer and wraps it to a signed 8-bit integer, as the concrete-strength
// setters take it; a non-finite value gives 0.
std::int8_t TruncToShortInt(double value);

class TKio {
public:
    TKio(); // model 1
    explicit TKio(int model);
    TKio(const TKio& source); // copies the inputs through the setters
    TKio& operator=(const TKio&) = delete;
    ~TKio() = default;

    // --- Inputs (mm, m, kN/m, kN/m², K, N/mm² as noted at each field) --------------------------
    void SetF_ck(std::int8_t value);
    double GetF_ck() const { return Ff_ck; }
    void SetH_br(double value);
    double GetH_br() const { return Fh_br; }
    void SetL_br(double value);
    double GetL_br() const { return Fl_br; }
    void SetF(double value);
    double GetF() const { return Ff; }
    void SetL_0(double value);
    double GetL_0() const { return Fl_0; }
    void SetX(double value);
    double GetX() const { return Fx; }
    void SetE_(double value);
    double GetE_() const { return Fe_; }
    void SetH1(double value);
    double GetH1() const { return Fh_1; }
    void SetModel(int value);
    int GetModel() const { return FModel; }
    std::string GetModelAlias() const;
    void SetModelAutomatic(bool value);
    bool GetModelAutomatic() const { return FModelAutomatic; }
    void SetModelLengthMethod(TKIOModelLength value);
    TKIOModelLength GetModelLengthMethod() const { return FModelLengthMethod; }
    void SetModelSpecialLength(double value);
    double GetModelSpecialLength() const { return FModelSpecialLength; }
    void SetL(double value);
    double GetL() const { return FL; }
    void SetDetached(bool value);
    bool GetDetached() const { return FDetached; }
    void SetX_w(double value);
    double GetX_w() const { return Fx_w; }
    void SetW_International(bool value);
    bool GetW_International() const { return FW_international; }
    void SetH_w(double value);
    double GetH_w() const { return Fh_w; }
    void SetH_g(double value);
    double GetH_g() const { return Fh_g; }
    void SetBuildingArea(char16_t value);
    char16_t GetBuildingArea() const { return FBuildingArea; }
    void SetBuilding_h(double value);
    double GetBuilding_h() const { return FBuilding_h; }
    void SetBuilding_d(double value);
    double GetBuilding_d() const { return FBuilding_d; }
    void SetQ_p(double value);
    double GetQ_p() const { return Fq_p; }
    void SetW_p(double value);
    double GetW_p() const { return FW_p; }
    void SetW_n(double value);
    double GetW_n() const { return FW_n; }
    void SetDelta_T(double value);
    double GetDelta_T() const { return FDelta_T; }
    void SetH_1k(double value);
    double GetH_1k() const { return FH_1k; }
    void SetA_1z(double value);
    double GetA_1z() const { return Fa_1z; }
    void SetH_2k(double value);
    double GetH_2k() const { return FH_2k; }
    void SetA_2z(double value);
    double GetA_2z() const { return Fa_2z; }
    void SetV_1k(double value);
    double GetV_1k() const { return FV_1k; }
    void SetA_1y(double value);
    double GetA_1y() const { return Fa_1y; }
    void SetV_2k(double value);
    double GetV_2k() const { return FV_2k; }
    void SetA_2y(double value);
    double GetA_2y() const { return Fa_2y; }
    void SetModalityAdjustable(bool value);
    bool GetModalityAdjustable() const { return FModalityAdjustable; }
    void SetAnchorVersion(TKIOAnchorVersion value);
    TKIOAnchorVersion GetAnchorVersion() const { return FAnchorVersion; }
    void SetAnchoringBaseCrackedConcrete(bool value);
    bool GetAnchoringBaseCrackedConcrete() const { return FAnchoringBaseCrackedConcrete; }
    void SetF_ck_CeilingTile(std::int8_t value);
    double GetF_ck_CeilingTile() const { return Ff_ck_CeilingTile; }
    void SetFixturesSpecialScrews(bool value);
    bool GetFixturesSpecialScrews() const { return FFixturesSpecialScrews; }
    void SetFixturesStainlessSteel(bool value);
    bool GetFixturesStainlessSteel() const { return FFixturesStainlessSteel; }
    void SetBuildingHeight(TKIOBuildingHeight value);
    TKIOBuildingHeight GetBuildingHeight() const { return FBuildingHeight; }
    void SetWindZone(TKIOWindZone value);
    TKIOWindZone GetWindZone() const { return FWindZone; }
    void SetRegion(TKIORegion value);
    TKIORegion GetRegion() const { return FRegion; }
    void SetConservativeAssumptionDetached(bool value);
    bool GetConservativeAssumptionDetached() const { return FConservativeAssumptionDetached; }
    void SetConservativeAssumptionNotDetached(bool value);
    bool GetConservativeAssumptionNotDetached() const { return FConservativeAssumptionNotDetached; }
    // The anchor the engineer picked for the print-outs. Every change of an input drops it (see below).
    void SetSelectedKIOResult(const TKIOResult& value);
    const TKIOResult& GetSelectedKIOResult() const { return FSelectedKIOResult; }

    // --- Settings held in each case ---------------------------------------------------------------
    void SetF_yk(double value);
    double GetF_yk() const { return Ff_yk; }
    void SetF_ysk(double value);
    double GetF_ysk() const { return Ff_ysk; }
    void SetF_yck(double value);
    double GetF_yck() const { return Ff_yck; }
    void SetF_ywk(double value);
    double GetF_ywk() const { return Ff_ywk; }
    void SetF_usk(double value);
    double GetF_usk() const { return Ff_usk; }
    void SetF_uck(double value);
    double GetF_uck() const { return Ff_uck; }
    // The case stores twice the value given (the full slot play); the getter returns the half.
    void SetL_l(double value);
    double GetL_l() const;
    void SetL_l_thrustBearingToFontEdge(double value);
    double GetL_l_thrustBearingToFontEdge() const { return Fl_l_thrustBearingToFontEdge; }
    void SetZLineStandard(bool value);
    bool GetZLineStandard() const { return FZLineStandard; }
    void SetF_t_(double value);
    double GetF_t_() const { return Ff_t_; }
    void SetG_t(double value);
    double GetG_t() const { return Fg_t; }
    void SetRedf_ybk(double value);
    double GetRedf_ybk() const { return Fredf_ybk; }
    void SetF_ytk(double value);
    double GetF_ytk() const { return Ff_ytk; }
    void SetLKio(const TKIOL& value);
    const TKIOL& GetLKio() const { return FLKio; }
    void SetLws(const TKIOL& value);
    const TKIOL& GetLws() const { return FLws; }
    void SetSpecialAnchor(const TKIOSpecialAnchor& value);
    const TKIOSpecialAnchor& GetSpecialAnchor() const { return FSpecialAnchor; }
    void SetDefaultSpecialAnchor();

    double GetE_seky() const { return FE_seky; }
    double GetH() const; // profile height "h" of the current model (catalogue must be loaded)

    // --- Completeness ------------------------------------------------------------------------------
    bool IsSetAllUserInput() const;
    bool IsDetachedInputComplete() const;
    bool IsNotDetachedInputComplete() const;

    // --- Calculation -------------------------------------------------------------------------------
    // Peak velocity pressure of the simplified table (kN/m²): 0 where the table has no value, the
    // null sentinel where it gives none for a North Sea island above 10 m.
    static double IdentifyQp(TKIOWindZone windZone, TKIORegion region, TKIOBuildingHeight buildingHeight);
    // Catalogue "L_max_admin" of a standard model 1..8 (mm): the cap of an entered length. NaN for the
    // special anchor, which has none.
    static double MaxAdmissibleLength(int model);

    void PreCalculateModelDB(bool onlyConstValue);
    void CalculateDesignStrengths();
    void CalculateValueDB();
    void CalculateVigoursMX();
    void CalculateLoadingMX();
    void CalculateMinMaxLoading();
    // Extreme of one design force over a family: mode 0 max, 1 min, 2 max |Fd| (ultimate), 3 max |Fd|
    // (characteristic); any other mode gives 0.
    double GetLoadingExtreme(DesignKey key, int mode) const;
    // The combination (index into FLoadingMX) that set an extreme of the envelope: the first in order
    // that reaches it; -1 when no combination changed the start value or there is no envelope.
    // Found on request from the combinations, so the calculation itself carries no bookkeeping.
    int GetGoverningCombination(EnvelopeKind kind, DesignKey key) const;

    // One run for the current model at the current length.
    TKIOResult Calculate();
    // All models and lengths that the model and length settings ask for. The case keeps what it needs
    // afterwards (the validity of the run, the pick), not the table of up to 144 results with their
    // proofs: GetKIOModelResultDB calculates it again on demand.
    void CalculateDB();
    // The same run, handing its result table to the caller (left untouched when the run throws).
    void CalculateDB(TKIOModelResultDB& db);
    bool IsCalculateDB() const { return FIsCalculateDB; }
    // The result table of the last run of CalculateDB into `db` while that run is valid; leaves `db`
    // untouched otherwise. The run is repeated on a copy of the inputs it was made with (about a
    // millisecond), so the table is the one that run gave, number for number, with the stamp of its
    // inputs. Safe to call from several threads at once.
    void GetKIOModelResultDB(TKIOModelResultDB& db) const;
    // Frees the intermediate tables of the last run (they read as not created until the next run): a
    // project of many calculated members keeps only inputs, validity and picks.
    void ReleaseTables();

    // --- Validity of results and pick ---------------------------------------------------------------
    // Results and the pick belong to the inputs they were calculated from. Every change of an input
    // (each row of the input table, also those that keep the validity flags, such as the version or the
    // fastener) gives the case a new stamp, unique in the program, and drops the pick. The calculation
    // itself is no change: the model and length it steps through are its own state.
    std::uint64_t GetInputStamp() const { return FInputStamp; }
    // The result was calculated from the inputs the case holds now.
    bool IsResultCurrent(const TKIOResult& result) const {
        return !IsKIOResultEmpty(result) && result.InputStamp == FInputStamp;
    }
    // The result table holds a run of CalculateDB with the inputs the case holds now.
    bool AreResultsCurrent() const { return FIsCalculateDB && FResultStamp == FInputStamp; }
    // There is a pick and it belongs to the inputs: what the print-outs may print.
    bool IsSelectedKIOResultCurrent() const {
        return AreResultsCurrent() && IsResultCurrent(FSelectedKIOResult);
    }

    // --- Intermediate tables (as the last run left them) ------------------------------------------
    const TModelDB& GetModelDB() const { return FModelDB; }
    const TValueDB& GetValueDB() const { return FValueDB; }
    const TVigoursMX& GetVigoursMX() const { return FVigoursMX; }
    const TLoadingMX& GetLoadingMX() const { return FLoadingMX; }
    const TMinMaxLoadingDB& GetMinMaxLoadingDB() const { return FMinMaxLoadingDB; }
    const TProofValueDB& GetProofValueDB() const { return FProofValueDB; }
    TProofDB GetProofDB() const { return FProofDB; }
    // Keeps the intermediate values of every proof of the following runs, as a derivation prints them;
    // off unless asked for. ProofTerms is null while off.
    void RecordProofTerms(bool on);
    const kio::proofs::TTerms* ProofTerms(ProofKey key) const;

    bool IsValueDBCalculated() const { return FIsValueDBCalculated; }
    bool IsVigoursMXCalculated() const { return FIsVigoursMXCalculated; }
    bool IsLoadingMXCalculated() const { return FIsLoadingMXCalculated; }
    bool IsMaxMinLoading() const { return FIsMaxMinLoading; }

private:
    void InitDefaults();
    void ResetCalculated();
    // A new case with the inputs of the last run of CalculateDB and the stamp they had.
    std::unique_ptr<TKio> CopyOfRunInputs() const;
    // The one place where an input change takes effect: a new stamp, the pick dropped, and with
    // `invalidatesResults` the validity flags cleared. While the driver runs only the flags are cleared.
    void InputChanged(bool invalidatesResults);
    void SetReal(double& field, double value);
    template <typename T> void SetExact(T& field, T value) {
        if (field != value)
            InputChanged(true);
        field = value;
    }
    // An input that selects no calculation value: the results stay valid, the pick does not.
    template <typename T> void SetKeepingResults(T& field, T value) {
        if (field != value)
            InputChanged(false);
        field = value;
    }

    void AddCatalogueValues();
    void AddSectionValues();
    void CalculateWindDetached();
    void CalculateWindNotDetached();
    void EvaluateProofs(TKIOResult& result);
    void AssembleResult(TKIOResult& result) const;
    void CopyCaseFlags(TKIOResult& result) const;
    void AddProof(ProofKey key, const TKIOProof& proof);
    kio::proofs::TTerms* Terms(ProofKey key); // the proof's cleared list while recording, else null
    double Env(EnvelopeKind kind, DesignKey key) const;

    // Inputs. Each one has its row in the input table (KioInputs.h), through which a run of the result
    // table is repeated (CopyOfRunInputs): an input without a row would be lost there.
    double Ff_ck;
    double Fh_br;
    double Fl_br;
    double Ff;
    double Fl_0;
    double Fx;
    double Fe_;
    double Fh_1;
    TKIOModelLength FModelLengthMethod;
    double FModelSpecialLength;
    double FL;
    int FModel = 1;
    bool FModelAutomatic;
    bool FDetached;
    double FW_p;
    double FW_n;
    bool FW_international;
    double Fx_w;
    double Fh_w;
    double Fh_g;
    char16_t FBuildingArea;
    double FBuilding_h;
    double FBuilding_d;
    double Fq_p;
    double FDelta_T;
    double FH_1k, FH_2k;
    double Fa_1z, Fa_2z;
    double FV_1k, FV_2k;
    double Fa_1y, Fa_2y;
    bool FModalityAdjustable;
    TKIOAnchorVersion FAnchorVersion;
    bool FAnchoringBaseCrackedConcrete;
    double Ff_ck_CeilingTile;
    bool FFixturesSpecialScrews;
    bool FFixturesStainlessSteel;
    TKIOBuildingHeight FBuildingHeight;
    TKIOWindZone FWindZone;
    TKIORegion FRegion;
    bool FConservativeAssumptionDetached;
    bool FConservativeAssumptionNotDetached;
    TKIOResult FSelectedKIOResult;
    // Settings
    double Ff_yk;
    double Ff_ysk;
    double Ff_yck;
    double Ff_ywk;
    double Ff_usk;
    double Ff_uck;
    double Fl_l; // stored doubled
    double Fl_l_thrustBearingToFontEdge;
    bool FZLineStandard;
    double Ff_t_;
    double Fg_t;
    double Fredf_ybk;
    double Ff_ytk;
    TKIOL FLKio;
    TKIOL FLws;
    TKIOSpecialAnchor FSpecialAnchor;
    // Calculated
    double FE_seky = 0;
    bool FIsCalculateDB = false;
    // Values, in input-table order, of the inputs that a change leaves the results valid for (the
    // length method, the version, the fastener...), as the last run of CalculateDB had them.
    std::vector<double> FRunInputs;
    TValueDB FValueDB{"FValueDB"};
    TModelDB FModelDB{"FModelDB"};
    TMinMaxLoadingDB FMinMaxLoadingDB;
    std::shared_ptr<TProofTable> FProofDB; // of the current run; its result keeps it
    TProofValueDB FProofValueDB{"FProofValueDB"};
    std::unique_ptr<std::array<kio::proofs::TTerms, ProofKeyCount>> FProofTerms;
    TVigoursMX FVigoursMX;
    TLoadingMX FLoadingMX;
    bool FIsValueDBCalculated = false;
    bool FIsVigoursMXCalculated = false;
    bool FIsLoadingMXCalculated = false;
    bool FIsMaxMinLoading = false;
    bool FIsWorkloadCalculate = false; // flag of the load-bearing safety proofs of the current run
    std::uint64_t FInputStamp = 0;
    std::uint64_t FResultStamp = 0; // stamp of the inputs of the result table
    bool FIsDriverRunning = false;
};
