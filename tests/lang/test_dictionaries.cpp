/*
 * Checks the German and English text dictionaries against tables kept by hand: the keys the
 * program asks for, the number of arguments passed to a text, and texts agreed word for word. The
 * parameterised tests build one language through a factory function and walk its map, while the
 * plain tests hold both languages side by side. Small helpers cut a text into line breaks, tags or
 * placeholders and hand the findings to the tests, which name the key on failure. A new text
 * therefore needs an entry in the key table, and one in the argument table as soon as it holds a
 * placeholder.
 */
#include "ClassDictionaryEnglish.h"
#include "ClassDictionaryGerman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every key the program asks for, grouped by the window or print-out that shows it.
// clang-format off
constexpr std::string_view ProgramKeys[] = {
    // Program and languages
    "SoftwareName", "LShortCut", "VelstraURL", "German", "English", "DesignNotesFileName",
    // Buttons and common prompts
    "BtUncheck", "BtStandardValue", "BtYes", "BtNo", "BtOK", "BtCancel", "LblConfirmation", "SaveQuestion",
    "InputBoxPassword", "LblPassword",
    // Main window messages
    "UnknowErrorInCalculation", "FormValuesNotSet", "ErrorLastProjectComponent",
    "ErrorProjectPositionAlreadyExist", "ErrorLoadProjectData", "ErrorLoadAdminProjectData",
    "ErrorSaveProjectData", "ErrorOutputFileReadOnly", "QuestionReplaceReadOnlyFile",
    // Main window menu items and tool tips
    "MItemHeadPrintFull", "MItemHeadPrintShort", "MItemHeadPrintPartsList", "MItemHeadPrintTenderText",
    "MItemHeadPrintFullAll", "MItemHeadPrintShortAll", "MItemHeadPrintChosen", "MItemHeadExportPartsList",
    "MItemHeadExportTenderText", "ProjectPrintForm", "LblProjectPrintMembers", "LblProjectPrintNoResult",
    "BtProjectPrintAll", "PrintOutTitleFullPrintChosen", "PrintOutTitleShortPrintChosen", "InfoOutputFileSaved",
    "InfoOutputFileNoViewer",
    "TTipHeadNew", "TTipHeadOpen", "TTipHeadSave", "TTipHeadSaveAs", "TTipHeadCalculate", "TTipHeadPrint",
    "TTipHeadPrintDocs", "TTipHeadDocs", "TTipHeadOptions", "TTipHeadUpdate", "TTipHeadInfos",
    "TTipHeadLanguage", "TTipHeadWeb", "TTipHeadBim", "TTipGToolsSaveImage", "TTipKioResult",
    "TTipProjectSettings", "TTipNewProjectComponent", "TTipDeletSelectedProjectComponent",
    // Main window, project panel
    "DefaultNewProject", "DefaultNewComponentPosition", "DefaultNewComponentComponent", "ExpanderPSMProject",
    "LblProject", "LblSelectedProjectComponent", "LblSelectedProjectComponentPosition",
    "LblSelectedProjectComponentQuantity",
    // Main window, anchor panel
    "ExpanderPSMAnchor", "LblAnchorSize", "LblAnchorSpecialSize", "LblAnchorLength", "LblAnchorSpecialLength",
    "LblAnchorVersion", "LblAnchorModality", "RadioBtAnchorModalityStandard",
    "RadioBtAnchorModalityAdjustable", "LBoxItemPleaseSelect", "LBoxItemAutomatic", "LBoxItemNonStandard",
    "MeasureParts",
    // Main window, façade panel
    "ExpanderPSMWall", "LblWallHeight", "LblWalLength", "LblWallWeight", "LblWallGap", "LblWallMiddleX",
    "LblWallGapE", "LblWallPrecastConcrete", "LblWallParapetConcreteQuality", "ErrorWallLength",
    "ErrorBorderWallGap", "ErrorWallGap", "ErrorWallHeight", "ErrorWallWeight", "ErrorWallGapE",
    // Main window, slab panel
    "ExpanderPSMCeilingWall", "LblCeilingWallGabReinforcement", "LblCeilingWallDescriptionCeilingPlate",
    "LblCeilingWallCeilingTileConcreteQuality", "LblCeilingWallAnchoringBase",
    "LBoxItemAnchoringBaseCrackedConcrete", "LBoxItemAnchoringBaseNonCrackedConcrete",
    "LblCeilingWallConcreteThickness",
    // Main window, fixings panel
    "ExpanderPSMFixtures", "LblFixturesAssessmentFastenerSeparately", "RadioBtFixturesSpecialScrew",
    "RadioBtFixturesDowel", "LblFixturesMaterial", "RadioBtFixturesStainlessSteel",
    "RadioBtFixturesGalvanizedSteel",
    // Main window, loads panel
    "ExpanderPSMWorkload", "LblWindInternationalInfo", "LblWindInternationalP", "LblWindInternationalN",
    "TabItemWorkloadWind", "LblWorkloadWindPressureDinEn1991_1_4", "LblWorkloadWindBuildingHeightAttachment",
    "LblWorkloadWindBuildingHeight", "LblWorkloadWindZone", "LblWorkloadWindRegion", "LBoxItemInland",
    "LBoxItemNorthSeaIsland", "LBoxItemNorthSeaCoast", "LBoxItemBalticSeaIsland", "LBoxItemBalticSeaCoast",
    "LblWorkloadWindPressure", "ChBoxWindInGermanyValues", "ChBoxWindInternationalValues",
    "RadioBtWorkloadDetached", "LblWorkloadSimpldBorderSituation", "ChBoxWorkloadDetachedUnknownValues",
    "LblWorkloadDistanceShadingWall", "LblWorkloadHeightShadingWall", "LblWorkloadHeightAboveGround",
    "RadioBtWorkloadNotDetached", "LblWorkloadSimplExternalPressureCoefficient",
    "ChBoxWorkloadNotDetachedUnknownValues", "LblWorkloadBuildingHeight", "LblWorkloadBuildingDepth",
    "LblWorkloadBuildingArea", "TabItemWorkloadTemperature", "LblWorkloadMaxTemperatureDifference",
    "LblWorkloadTemperatureDifference", "TabItemWorkloadLiveLoad", "LblWorkloadDescriptionLiveLoad",
    "LblWorkloadDescriptionLiveLoad2", "LblWorkloadHorizontalLineLoad", "LblWorkloadDistanceTopEdge",
    "LblWorkloadVerticalLineLoad", "LblWorkloadDistanceCenterLine", "ImgCDetailInfoTemperature",
    "ImgCDetailInfoQhik", "ImgCDetailInfoQvik",
    // Main window, result panel
    "ExpanderPSMResult", "LblResultAnchor", "LblResultNotCalculated", "LblResultNotKio", "TabPlanView",
    "TabSideView", "TabScaleSideView", "TabScalePlanView", "DrawAreaVersionAttika",
    // Detail information windows
    "DetailInformationKioForm", "LblTopicGabReinforcement", "LblDescriptionGabReinforcement",
    "LblTopicSpecialScrew", "LblDescriptionSpecialScrew", "LblImgDescriptionSpecialScrew", "LblTopicDowel",
    "LblDescriptionDowel", "LblImgDescriptionDowel", "DetailInformationWindForm", "LblWindZone",
    "LblWindPressureAndHeight", "LblRegionInland", "LblRegionCoastAndIslandBalticSea",
    "LblRegionIslandNorthSea", "LblRegionCoastAndIslandBalticSeaAndCoastNorthSea",
    "DetailInformationImageFormWindZone",
    // Print preview window
    "QuorixFrxPrintPreviewForm", "TTipPrint", "TTipExportPDF", "TTipZoomPage", "TTipZoomPageWidth",
    "TTipZoomPercent100", "TTipPageBack", "TTipPageNext",
    // Settings dialog
    "SettingsForm", "LblView", "ChBoxExpander", "LblCharacteristicYieldStrength", "LblYSConcreteSteel",
    "LblYSSteel", "LblYSCastSteel", "LblYSSteelWeldedJoints", "LblYSRedf_ybk", "LblYSF_ytk",
    "LblCharacteristicTensileStrength", "LblTSSteel", "LblTSCastSteel", "LblFrontThrustBearing",
    "LblFTBThrustBearingToFontEdge", "LblRearTensionBearing", "LblRTBL_l", "LblZLine", "LblZLCustomBuild",
    "RadioBtZLCustomBuild", "LblZLStandard", "RadioBtZLStandard", "LblZLBacklash", "LblF_t_",
    "LblToleranceRangeAdjustmentScrew", "LblTRASkio1", "LblTRASkio2", "LblTRASkio3", "LblTRASkio4",
    "LblTRASkio5", "LblTRASkio6", "LblTRASkio7", "LblTRASkio8", "LblWeldingSeamLength", "LblWas1", "LblWas2",
    "LblWas3", "LblWas4", "LblWas5", "LblWas6", "LblWas7", "LblWas8",
    // Project data dialog
    "KioProjectSettingsForm", "LblJPSFProject", "LblJPSFCompany", "LblJPSFCompanyAdress",
    "LblJPSFCompanyReviser", "LblJPSFDate",
    // Information dialog
    "InformationForm", "LblInfoVelstraDescription", "LblInfoVelstraDescription2", "LblInfoVelstraWebsite",
    "LblInfoCoderDescription", "LblInfoReleaseVersion", "LblInfoReleaseDate",
    // Update dialog
    "UpdaterForm", "LblVelstraUpdate", "LblUpdateAvailable", "LblUpdateNotAvailable",
    "LblUpdateNotCheckAvailable", "LblUpdateErrorAvailable", "LblInfoVersionInstalled",
    "LblInfoVersionAvailable", "BtCheckVersion", "BtLoadVersion",
    // Result overview and result list
    "KioResultForm", "LblResultSelectedAnchor", "LblResultDescription", "LblResultWorkload", "RPass", "RFail",
    // Print-out document properties
    "PrintOutTitleShortPrint", "PrintOutTitleFullPrint", "PrintOutTitleFullPrintAll", "PrintOutTitleShortPrintAll",
    "PrintOutTitlePartsList", "PrintOutTitleTenderText",
    "PrintOutAuthor", "PrintOutSubject",
    // Print-out page head and foot
    "RCompanyDesc", "RCompanyAdressDesc", "RCompanyReviserDesc", "RProjectDesc", "RComponentDesc",
    "RPositionDesc", "RDateDesc", "RFooterCompany", "RFooterAdress", "RFooterWeb", "RFooterSoftware",
    "RFooterSoftwareVersion", "RFooterPage", "RFooterInputs", "RFooterSheet",
    // Design print-out body
    "RFirstInputData", "RAnchorDesc", "RAnchorSpecialSize", "RParapetDesc", "RCalculateFixturesExtra",
    "ROverallResultPass", "ROverallResultFail", "RResultComment", "RPanelThickness", "RAnchor", "RAnchor2",
    "RParapet", "RSectionProps", "RSecondLoad", "RDeadLoad", "RGkDesc", "RWindLoad", "RWneg_kDesc",
    "RWpos_kDesc", "RWindLoadComment", "RTemperatureLoad", "RFT_kDesc", "RTemperatureLoadComment",
    "RPayloads", "RLoadPoint", "RAz1Desc", "RAz2Desc", "RQh1_kDesc", "RQh2_kDesc", "RAy1Desc", "RAy2Desc",
    "RQv1_kDesc", "RQv2_kDesc", "RPayLoadComment", "RSchub", "RNormal", "RVergleich", "RThirdlyEvidence",
    "RThirdlyEvidenceShort", "RThirdlyOneStructuralSafety", "RStructuralSafetyADesc",
    "RStructuralSafetyBDesc", "RStructuralSafetyCDesc", "RThirdlyTwoServiceability",
    "RHorizontalDisplacementParapetAnchor", "RVerticalDisplacementParapetAnchor", "RThirdlyThreeBuckling",
    "REvidencePass", "REvidenceFail", "RAuslastung", "RFy_k_C", "RFz_k_C", "RFourthlyEvidence",
    "RFourthlyOneReinforcement", "RFourthlyTwoConcrete", "RFourthlyThreeWeldseam", "RFifthlyEvidence",
    "RFifthlyOneRaise", "RFifthlyTwoWeb", "RFifthlyThreeThreadedPlate", "RFifthlyFourthWeldseam",
    "RFifthlyFiveAdjustingScrew", "RFifthlySixPunching", "RFifthlySevenConcrete", "RSixthsEvidence",
    "RSixthsOneBelt", "RSixthsTwoToothing", "RSixthsThreeZDirection", "RSixthsFourthXYDirection",
    "RSeventhlySummary", "RSeventhlySummaryPayloadPass", "RSeventhlySummaryPayloadFail",
    "RSeventhlySummaryPayload", "RSeventhlySummaryMaxWorkloadd", "RSeventhlySummaryNotes1",
    "RSeventhlySummaryNotes2", "RSeventhlySummaryNotes3", "RSeventhlySummaryNotes4",
    "RSeventhlySummaryNotes5", "RSeventhlySummaryNotes6", "RSeventhlySummaryNotes7", "RDecisiveProof",
    // Design print-out, proof appendix
    "RScaleDrawingHeading", "RScaleDrawingNote", "RAppendixHeading", "RAppendixIntro", "RAppendixProof", "RAppendixActing", "RAppendixResistance",
    "RAppendixUtilisation", "RAppendixVerdict", "RAppendixGroupStructuralSafety", "RAppendixGroupBuckling",
    "RAppendixGroupFixedEnd", "RAppendixGroupFrontBearing", "RAppendixGroupRearBearing",
    "RAppendixGroupWasher", "RAppendixGroupGeometry", "RAppendixDecisive", "RAppendixNotComputable",
    "RAppendixCombinations", "RAppendixCombinationsIntro", "RAppendixNoCombination", "RAppendixForce",
    "RAppendixValue", "RAppendixCombination", "RAppendixFactors",
    "RDerivHeading", "RDerivHeadingAll", "RDerivIntro", "RDerivNoRun", "RDerivEarlierPoint",
    "RDerivNotPositive", "RReasonOfCheck", "RGeometryCheckLine", "RDerivationsOption",
    "RAssumptionsHeading", "RAssumptionsIntro", "RAssumptionsFactors", "RAssumptionsGammaG",
    "RAssumptionsGammaQ", "RAssumptionsPsi", "RAssumptionsCharacteristic",
    "RAssumptionsDisplacementAllowance", "RAssumptionsCombinationRule", "RAssumptionsGammaMSteel",
    "RAssumptionsGammaS", "RAssumptionsGammaC", "RAssumptionsWind", "RAssumptionsWindDirect",
    "RAssumptionsQp", "RAssumptionsQpSource", "RAssumptionsQpTable", "RAssumptionsQpDirect",
    "RAssumptionsPanelKind", "RAssumptionsShielding", "RAssumptionsNetCoefficient",
    "RAssumptionsExternalCoefficients", "RAssumptionsTemperature", "RAssumptionsThermalExpansion",
    "RAssumptionsSteelModulus", "RAssumptionsLineLoads", "RAssumptionsLineLoadsIntro", "RAssumptionsConcrete",
    "RAssumptionsPanelConcrete", "RAssumptionsSlabConcrete", "RAssumptionsUnitWeight", "RAssumptionsFastener",
    "RAssumptionsSteel", "RAssumptionsSettings", "RAssumptionsSettingsIntro", "RAssumptionsSettingsDefault",
    "RAssumptionsSettingsNone", "RAssumptionsStandards", "RAssumptionsStandardsIntro", "RAssumptionsActions",
    "RAssumptionsActionsStandards", "RAssumptionsProfileStandards", "RAssumptionsPanelStandards",
    "RAssumptionsFrontBearingStandards", "RAssumptionsRearBearingStandards",
    // Design print-out, settings page
    "RSettings", "RYield", "RUltimate", "RBearingA", "RBearingAItem", "RBearingB", "RBearingBItem",
    "RXWasher", "RXWasherVariant", "RGame", "RredDist", "RScrew", "RTolerance", "RWeldingSeam", "RFyk",
    "RFysk", "RFyck", "RFywk", "RredF", "RFytk", "RFusk", "RFuck",
    // Parts list and tender texts
    "RPartsList", "RAmountRequired", "RNumber", "RPosition", "RCountKio", "RKio", "RCountFixtures",
    "RFixtures", "RPartsListFixturesSpecialScrew", "RPartsListFixturesDowel",
    "RPartsListFixturesCrackedConcrete", "RPartsListFixturesNonCrackedConcrete", "RTenderText", "RMatPos",
    "RCount", "RDescription", "RDescKio1", "RDescKio2", "RDescKio3", "RDescKio4", "RDescKio6",
    // Proof names, whose keys are the proof identifiers
    "3.1.1_structural_safety_posA", "3.1.2_structural_safety_posB", "3.1.3_structural_safety_posC",
    "3.3_buckling", "3.3.1_buckling_1", "3.3.2_buckling_2", "3.3.3_buckling_3", "3.3.4_buckling_4",
    "3.3.5_buckling_5", "4.1_reinforcement", "4.2_concrete", "4.3_weldseam", "5.1_takeoff", "5.2_web",
    "5.3.1_local_load_introduction_1", "5.3.2_local_load_introduction_2", "5.3.3_local_load_introduction_3",
    "5.4_local_load_introduction_4", "5.5_local_load_introduction_5", "5.6_local_load_introduction_6",
    "5.7_local_load_introduction_7", "6.1.1_local_load_application_1", "6.1.2_local_load_application_2",
    "6.1.3_local_load_application_3", "6.2_local_load_application_4", "6.3.1_x_direction_variant_1",
    "6.3.2_y_direction_variant_1", "6.4.1_z_direction_variant_1_1", "6.4.2_z_direction_variant_1_2",
    "6.4.3_z_direction_variant_1_3", "6.5.1_x_y_direction_variant_1_1", "6.5.2_x_y_direction_variant_1_2",
    "6.5.3_x_y_direction_variant_1_3", "6.5.4_x_y_direction_variant_1_4", "6.5.5_x_y_direction_variant_1_5",
    "6.5.6_x_y_direction_variant_1_6", "6.3.1_x_direction_variant_2", "6.3.2_y_direction_variant_2",
    "6.4.1_z_direction_variant_2_1", "6.4.2_z_direction_variant_2_2", "6.4.3_z_direction_variant_2_3",
    "6.5.1_x_y_direction_variant_2_1", "6.5.2_x_y_direction_variant_2_2", "6.5.3_x_y_direction_variant_2_3",
    "6.5.4_x_y_direction_variant_2_4", "sill_plate_thickness", "geometry check A-B", "geometry check adj",
    "ProofNotCountedGeometry", "ProofNotCountedBuckling1",
    // Inputs outside their valid range: the rules, then the subjects of the input table
    "ProblemGreaterThan", "ProblemAtLeast", "ProblemAtMost", "ProblemsHeading", "ProblemAllowedRange",
    "ProblemAnchorEdgeDistance", "ProblemLessThan", "ProblemToothHeight", "ErrorCalculateAdminDesignCase",
    "WarningDuplicatePosition",
    // Member schedules and the results table
    "ScheduleNoHeader", "ScheduleUnknownColumn", "ScheduleColumnTwice", "ScheduleColumnNoName",
    "ScheduleColumnMissing", "SchedulePositionMissing", "SchedulePositionTwice", "ScheduleNotNumber",
    "ScheduleOtherDecimal", "ScheduleWholeFromTo", "ScheduleWholeAtLeast", "ScheduleNotBoolean",
    "ScheduleBuildingArea", "ScheduleTextTooLong", "ScheduleTooManyMembers", "ScheduleMoreProblems",
    "ScheduleSheetMembers", "ScheduleSheetColumns", "ScheduleColumn", "ScheduleUnit", "ScheduleSymbol",
    "ScheduleMeaning", "ScheduleValidValues", "ResultsTitle", "ResultsAnchor", "ResultsWorkload",
    "ResultsDecisiveProof", "ResultsVerdict",
    "NumInputWholeNumbers", "NumInputDecimals", "NumInputClamped", "MItemEditUndo", "MItemEditRedo", "MItemClose",
    "TitleNotSaved", "MenuHeadRecent", "MItemRecentClear", "MItemRecentEmpty", "QuestionReplaceFile",
    "ErrorOpenFile", "ErrorOpenFolder", "ErrorOpenAddress", "UtilisationMapTitle", "UtilisationMapEntered",
    "UtilisationMapMissing", "UtilisationMapHint",
    "UtilisationLegendGreen", "UtilisationLegendAmber", "UtilisationLegendRed", "UtilisationLegendNotComputable",
    "UtilisationLegendPicked", "UtilisationLegendCursor", "UtilisationMapNotComputable", "UtilisationMapNoWorkload",
    "UtilisationMapDecisive",
    "InputFf_ck", "InputFh_br",
    "InputFl_br", "InputFf", "InputFl_0", "InputFx", "InputFe_", "InputFh1", "InputFModelLengthMethod",
    "InputFModelSpecialLength", "InputFModel", "InputFx_w", "InputFh_w", "InputFh_g", "InputFBuilding_h",
    "InputFBuilding_d", "InputFq_p", "InputFDelta_T", "InputFH_1k", "InputFa_1z", "InputFH_2k", "InputFa_2z",
    "InputFV_1k", "InputFa_1y", "InputFV_2k", "InputFa_2y", "InputFW_p", "InputFW_n", "InputFAnchorVersion",
    "InputFf_ck_CeilingTile", "InputFBuildingHeight", "InputFWindZone", "InputFRegion", "InputFf_yk",
    "InputFf_ysk", "InputFf_yck", "InputFf_ywk", "InputFredf_ybk", "InputFf_ytk", "InputFf_usk",
    "InputFf_uck", "InputFl_l", "InputFl_l_thrustBearingToFontEdge", "InputFf_t_", "InputFg_t", "InputFLKio",
    "InputFLws", "InputFSpecialAnchor",
    "TabItemDrawing", "TabItemBoard", "LblBoardFilter", "EditBoardFilter", "BoardStatusAll",
    "BoardStatusProblems", "BoardStatusNotCalculated", "BoardStatusPickNotCurrent", "BoardStatusFailed",
    "BoardStatusOK", "BoardInputsMissing", "BoardColPosition", "BoardColName", "BoardColQuantity",
    "BoardColAnchor", "BoardColUtilisation", "BoardColDecisive", "BoardColStatus", "BtBoardCalculateMissing",
    "BtBoardCalculateAll", "BtBoardDuplicate", "BoardCalculating", "BoardNothingToCalculate",
    "BoardCalculationFailed", "QuestionPrintWithoutPick",
    "MItemHeadImportSchedule", "MItemHeadExportSchedule", "MItemHeadResultsTable", "ScheduleTitle",
    "ResultsTableTitle", "ScheduleProblemsForm", "LblScheduleProblems", "LblScheduleProblemsHeader",
    "ScheduleProblemRow", "ScheduleProblemColumn", "ScheduleProblemCell", "ScheduleProblemReason",
    "BtScheduleValidRows", "BtBoardImportSchedule", "BtBoardExportSchedule",
};
// clang-format on

// Keys whose callers pass arguments, with their number; every other text holds no "%s".
const std::map<std::string_view, int> ArgumentCounts = {
    {"BoardCalculating", 1},
    {"BoardCalculationFailed", 2},
    {"QuestionPrintWithoutPick", 2},
    {"LblScheduleProblems", 1},
    {"LblScheduleProblemsHeader", 1},
    {"PrintOutTitleShortPrint", 3},
    {"PrintOutTitleFullPrint", 3},
    {"PrintOutTitleFullPrintAll", 2},
    {"RAssumptionsCombinationRule", 1},
    {"RAssumptionsQpTable", 3},
    {"RAssumptionsNetCoefficient", 1},
    {"PrintOutTitleShortPrintAll", 2},
    {"PrintOutTitleFullPrintChosen", 2},
    {"PrintOutTitleShortPrintChosen", 2},
    {"PrintOutTitlePartsList", 2},
    {"PrintOutTitleTenderText", 2},
    {"PrintOutAuthor", 1},
    {"RFooterSoftwareVersion", 1},
    {"RFooterInputs", 1},
    {"RAssumptionsSettingsDefault", 1},
    {"RFooterSheet", 2},
    {"ROverallResultPass", 1},
    {"RTemperatureLoadComment", 1},
    {"RSeventhlySummaryMaxWorkloadd", 1},
    {"RSeventhlySummaryNotes7", 1},
    {"RFy_k_C", 1},
    {"RDerivEarlierPoint", 2},
    {"RDerivNotPositive", 1},
    {"RReasonOfCheck", 3},
    {"RGeometryCheckLine", 3},
    {"RFz_k_C", 1},
    {"RWindLoadComment", 2},
    {"RAnchor2", 2},
    {"RSeventhlySummaryNotes4", 3},
    {"RPayLoadComment", 4},
    {"RParapet", 5},
    {"RSectionProps", 5},
    {"RStructuralSafetyADesc", 5},
    {"RStructuralSafetyBDesc", 5},
    {"RStructuralSafetyCDesc", 5},
    {"RAnchor", 7},
    {"RPartsListFixturesSpecialScrew", 1},
    {"RDescKio3", 1},
    {"RDescKio4", 1},
    {"RPartsListFixturesDowel", 2},
    {"RDescKio1", 2},
    {"ProblemGreaterThan", 2},
    {"ProblemAtLeast", 2},
    {"ProblemAtMost", 2},
    {"ProblemAnchorEdgeDistance", 1},
    {"ProblemLessThan", 2},
    {"WarningDuplicatePosition", 5},
    {"SchedulePositionTwice", 1},
    {"ScheduleOtherDecimal", 1},
    {"ScheduleWholeFromTo", 2},
    {"ScheduleWholeAtLeast", 1},
    {"ScheduleTextTooLong", 1},
    {"ScheduleTooManyMembers", 1},
    {"ScheduleMoreProblems", 1},
    {"ProblemAllowedRange", 1},
    {"NumInputDecimals", 1},
    {"NumInputClamped", 1},
    {"ErrorOpenFile", 1},
    {"ErrorOpenFolder", 1},
    {"ErrorOpenAddress", 1},
    {"InputFLKio", 1},
    {"InputFLws", 1},
    {"InputFSpecialAnchor", 1},
};

// One row of the table that AgreedTextsStandByForByte walks, filled by position: key, German,
// English. Adjacent literals in a row are joined without a separator, so a blank between two words
// has to stand inside the quotes. A comma lost between the two languages would still form a row,
// with both texts fused in the German member and the English one left empty.
struct AgreedText {
    // The same key is looked up in both dictionaries, and it is also what a failing comparison
    // prints to identify the row.
    std::string_view key;
    // Compared with its trailing blanks: "Nordsee Inseln " ends in one, "Nordsee Küste" does not.
    // An editor or formatter that trims or reflows the literals changes what the test demands.
    std::string_view german;
    // Independent of the German text in blanks and line layout: "North Sea coast " ends in a blank
    // although its German partner has none. Do not align one language with the other when editing
    // a row.
    std::string_view english;
};

// Texts agreed word for word, control characters and typing errors included.
constexpr AgreedText AgreedTexts[] = {
    {"SoftwareName", "VELSTRA® ARVENT Brüstungsanker KIO", "VELSTRA® ARVENT Support corbel KIO"},
    {"LShortCut", "DE", "EN"},
    {"German", "Deutsch", "German"},
    {"English", "Englisch", "English"},
    {"DesignNotesFileName", "VELSTRA_KIO_HinweiseBemessung.pdf", "VELSTRA_KIO_NotesDesign.pdf"},
    {"SaveQuestion", "Möchten Sie das Projekt speichern?", "Do you want to save the project?"},
    {"InputBoxPassword", "Administrator Passwort erforderlich", "Administrator password required"},
    {"UnknowErrorInCalculation", "Unbekannter Fehler bei der Berechnung aufgetreten!",
     "Unknown error occured during calculation!"},
    {"FormValuesNotSet", "Es fehlen noch Werte zur Berechnung:", "Values still missing for calculation:"},
    {"ErrorLastProjectComponent", "Das letzte Element kann nicht gelöscht werden!",
     "The last element cannot be deleted!"},
    {"ErrorProjectPositionAlreadyExist", "Bereits vorhanden: ", "Already available: "},
    {"ErrorLoadProjectData", "Die gewählte Datei scheint beschädigt zu sein!",
     "The selected file appears to be corrupted!"},
    {"ErrorLoadAdminProjectData",
     "Die gewählte Datei kann nur mit einer Adminberechtigung von Velstra geöffnet werden!",
     "The selected file can be opened with administrator authorisation of Velstra!"},
    {"ErrorSaveProjectData", "Das Projekt konnte nicht gespeichert werden!", "Failed to save the project!"},
    {"ErrorOutputFileReadOnly", "Die Datei ist schreibgeschützt und wurde nicht überschrieben.",
     "The file is read-only and was not overwritten."},
    {"QuestionReplaceReadOnlyFile", "Die Datei ist schreibgeschützt. Möchten Sie sie trotzdem ersetzen?",
     "The file is read-only. Do you want to replace it anyway?"},
    {"DefaultNewProject", "Unbenanntes Bauvorhaben", "Unnamed construction project"},
    {"DefaultNewComponentPosition", "Position", "Position"},
    {"DefaultNewComponentComponent", "Unbenanntes Bauteil", "Unnamed construction member"},
    {"LblAnchorModality", " ", " "},
    {"RadioBtAnchorModalityStandard", "nicht-justierbar", "non-adjustable"},
    {"RadioBtAnchorModalityAdjustable", "justierbar", "adjustable"},
    {"LBoxItemPleaseSelect", "bitte wählen", "please select"},
    {"LBoxItemAutomatic", "automatisch", "automatic"},
    {"LBoxItemNonStandard", "nicht-standard", "non-standard"},
    {"MeasureParts", "Stück", "Pieces"},
    {"LblWallPrecastConcrete",
     "Fassadenplatte muss als Betonfertigteil gefertigt werden, um das Vorhaltemaß der Betondeckung um 5 mm "
     "zu reduzieren.",
     "Façade panel to be manufactured as prefab concrete element to reduce the allowance of concrete cover "
     "by 5 mm."},
    {"ErrorWallLength", "Fassadenplatte muss mindestens 400 mm breit sein!",
     "Façade panel must be at least 400 mm in width!"},
    {"ErrorBorderWallGap", "Fassadenplatte muss mindestens 100 mm seitlichen Randabstand haben!",
     "Façade panel must have at least 100 mm edge distance!"},
    {"ErrorWallGap", "Fassadenplatte müssen mindestens 200 mm Abstand zueinander haben!",
     "Support corbels must have at least 200 mm  distance to each other!"},
    {"ErrorWallHeight", "Fassadenplatte muss mindestens 200 mm hoch sein!",
     "Façade panel must be at least 200 mm in height!"},
    {"ErrorWallWeight", "Fassadenplatte muss mindestens 100 mm stark sein!",
     "Façade panel must be at least 100 mm in thickness!"},
    {"ErrorWallGapE", "Fassadenplatte muss einen Abstand zur Deckenplatte haben!",
     "Façade panel must have a distance to the slab!"},
    {"LblCeilingWallGabReinforcement",
     "Spaltzugbewehrung (z.B. Randeinfassungsbügel) von mindestens\n\r"
     "1 Ø 8 mm muss im Auflagerbereich vorhanden sein.",
     "Splitting tensile reinforcment (e.g. edge reinforcement) of at least\n\r"
     "1 Ø 8 mm in the bearing area required."},
    {"LblFixturesAssessmentFastenerSeparately",
     "Bemessung des Befestigungsmittels muss separat erfolgen (z.B. mit VELSTRA® ARVENT Ankerschienen LUDRA)",
     "Design of fastener to be carried out separately (e.g. using VELSTRA® ARVENT Anchor channels LUDRA)"},
    {"RadioBtFixturesStainlessSteel", "aus nichtrostendem Stahl (immer zulässig)",
     "stainless steel (always allowed)"},
    {"RadioBtFixturesGalvanizedSteel", "aus verzinktem Stahl (nur bei Verguss zulässig)",
     "galvanized steel (only allowed when grouted)"},
    {"LblWorkloadWindPressureDinEn1991_1_4", "Nach DIN EN 1991-1-4/NA vereinfachte Winddrücke bis 25 m",
     "Simplified wind pressures according to DIN EN 1991-1-4/NA up to 25 m"},
    {"LblWorkloadWindBuildingHeightAttachment", "Gebäudehöhe gemäß Anhang NA.B, Tabelle NA.B.3",
     "building height according to Annex NA.B, Table NA.B.3"},
    {"LBoxItemInland", "Binnenland", "Inland"},
    {"LBoxItemNorthSeaIsland", "Nordsee Inseln ", "North Sea islands "},
    {"LBoxItemNorthSeaCoast", "Nordsee Küste", "North Sea coast "},
    {"LBoxItemBalticSeaIsland", "Ostsee Inseln", "Baltic Sea Sea islands "},
    {"LBoxItemBalticSeaCoast", "Ostsee Küste", "Baltic Sea Sea coast "},
    {"LblWorkloadSimpldBorderSituation",
     "Nach DIN EN 1991-1-4, 7.4.1; vereinfachend wird eine Randsituation mit symmetrischer Belastung "
     "angenommen",
     "According to DIN EN 1991-1-4, 7.4.1; simplifying, edge situation with symmetric loading assumed"},
    {"LblWorkloadSimplExternalPressureCoefficient",
     "Nach DIN EN 1991-1-4, 7.2.2; vereinfachend werden die Außendruckbeiwerte für kleine Bauteile "
     "angenommen",
     "According to DIN EN 1991-1-4, 7.2.2; simplifying, external pressure coefficients for small building "
     "element assumed"},
    {"LblWorkloadDescriptionLiveLoad2",
     "In der Lastfallkombinatorik werden diese als voneinander unabhängige Einwirkungen getrennt "
     "berücksichtigt. Sicherheitsvorschriften sind zu beachten (DIN EN 1991-1-1/NA, Tabelle 6.12DE, DIN 4103 "
     "und ETB-Richtlinie).",
     "These are taken into account in the load case combinatorics separately as loads which are independent "
     "from each other. Safety requirements may have to be taken into account."},
    {"ImgCDetailInfoTemperature", "70 K ist eine übliche Annahme.", "70 K is a common assumption."},
    {"ImgCDetailInfoQhik",
     "Umrechnung von Punktlasten in Linienlasten:\n\r"
     "q_hi,k = H_ik / (ℓ_br / 2)",
     "Conversion from point loads in line loads:\n\r"
     "q_hi,k = H_ik / (ℓ_br / 2)"},
    {"ImgCDetailInfoQvik",
     "Umrechnung von Punktlasten in Linienlasten:\n\r"
     "q_vi,k = V_ik / (ℓ_br / 2)",
     "Conversion from point loads in line loads:\n\r"
     "q_vi,k = V_ik / (ℓ_br / 2)"},
    {"LblResultNotCalculated", "Noch nicht berechnet!", "Not yet calculated!"},
    {"LblResultNotKio", "Nicht ausgewählt!", "Not selected!"},
    {"QuorixFrxPrintPreviewForm", "Druckvorschau", "Print preview"},
    {"TTipPrint", "Dokument drucken", "Print document"},
    {"TTipExportPDF", "Dokument als PDF speichern", "Save document as PDF"},
    {"TTipZoomPage", "Zoom auf ganze Seite", "Zoom all"},
    {"TTipZoomPageWidth", "Zoom auf Seitenbreite", "Zoom side view"},
    {"TTipZoomPercent100", "Zoom 100%", "Zoom 100%"},
    {"TTipPageBack", "Vorherige Seite", "Previous page"},
    {"TTipPageNext", "Nächste Seite", "Next page"},
    {"LblFTBThrustBearingToFontEdge",
     "Abstand zwischen Achse Auflager und Vorderkante Deckenplatte (≥ 50 mm)",
     "Distance between axis bearing and edge of slab (≥ 50 mm)"},
    {"LblRTBL_l",
     "Maximaler Toleranzausgleich am Langloch (von 40 mm abweichender Wert ist Sonderanfertigung)",
     "Maximum tolerance compensation at slotted hole (value deviating from 40 mm is custom-made product)"},
    {"LblInfoVelstraDescription2",
     "\n\r"
     "\n\r"
     "Detailinformationen und weitergehende Unterlagen erhalten Sie über Ihren zuständigen "
     "Außendienstmitarbeiter oder über die angegebene Internetadresse.",
     "\n\r"
     "\n\r"
     "For more information please ask your local agent or check the website."},
    {"UpdaterForm", "Versionsprüfung", "Version check"},
    {"LblVelstraUpdate", "VELSTRA Update", "VELSTRA Update"},
    {"LblUpdateAvailable", "Es steht eine neuere Version zum Download bereit.", "New version is available."},
    {"LblUpdateNotAvailable", "Ihre Software ist auf dem neusten Stand.", "Your program is up-to-date."},
    {"LblUpdateNotCheckAvailable", "Bitte klicken Sie auf Updates suchen, um die Version zu überprüfen.",
     "Please click on Check for updates, to check version. "},
    {"LblUpdateErrorAvailable", "Der Update-Server konnte nicht erreicht werden.",
     "The update server did not respond."},
    {"LblInfoVersionInstalled", "Version installiert:", "Version installed:"},
    {"LblInfoVersionAvailable", "Version vorhanden:", "Version available:"},
    {"BtCheckVersion", "Nach Update suchen", "Check for update"},
    {"BtLoadVersion", "Update herunterladen", "Install update"},
    {"RPass", "OK", "OK"},
    {"RFail", "nicht OK", "not OK"},
    {"PrintOutTitleShortPrint", "[%s] KIO-Projekt %s - Bauteil %s - Kurzausdruck",
     "[%s] KIO project %s - member %s - Short print out"},
    {"PrintOutTitleFullPrint", "[%s] KIO-Projekt %s - Bauteil %s - Langausdruck",
     "[%s] KIO project %s - member %s - Full print out"},
    {"PrintOutTitlePartsList", "[%s] KIO-Projekt %s - Stückliste", "[%s] KIO project %s - Part list"},
    {"PrintOutTitleTenderText", "[%s] KIO-Projekt %s - Ausschreibungstexte",
     "[%s] KIO project %s - Tender texts"},
    {"PrintOutAuthor", "VELSTRA® ARVENT Brüstungsanker KIO - Version %s",
     "VELSTRA® ARVENT Support corbel KIO - Version %s"},
    {"PrintOutSubject", "VELSTRA® ARVENT KIO Formular", "VELSTRA® ARVENT KIO Form"},
    {"RCompanyDesc", "Firma:", "Company:"},
    {"RCompanyAdressDesc", "Adresse:", "Address:"},
    {"RCompanyReviserDesc", "Bearbeiter:", "Responsible:"},
    {"RProjectDesc", "Bauvorhaben:", "Construction project:"},
    {"RComponentDesc", "Bauteil:", "Construction member"},
    {"RPositionDesc", "Position:", "Position:"},
    {"RDateDesc", "Datum:", "Date:"},
    {"RFooterCompany", "Velstra GmbH", "VELSTRA GmbH"},
    {"RFooterSoftware", "VELSTRA<sup>®</sup> Brüstungsanker KIO", "VELSTRA<sup>®</sup> Support corbel KIO"},
    {"RFooterSoftwareVersion", "Version %s", "Version %s"},
    {"RFooterPage", "Seite", "Page"},
    {"RFooterInputs", "Eingaben %s", "Inputs %s"},
    {"RFooterSheet", "Blatt %s von %s", "Sheet %s of %s"},
    {"RCalculateFixturesExtra", "Bemessung Befestigungsmittel muss separat erfolgen!",
     "Design of fastener to be carried out separately!"},
    {"ROverallResultPass", "Gesamtergebnis der Bemessung: OK (maximale Auslastung %s)",
     "Overall result of the design: OK (maximum utilisation %s)"},
    {"ROverallResultFail", "Gesamtergebnis der Bemessung: Nicht OK ",
     "Overall result of the design: Not OK "},
    {"RResultComment", "Mindestens einer der Nachweise für Beulsicherheit oder Abheben ist fehlgeschlagen.",
     "At least one proof out of buckling amd lift-off has failed."},
    {"RPanelThickness", "Dicke Fassadenplatte zu klein", "Façade panel thickness too small"},
    {"RAnchor",
     "VELSTRA<sup>®</sup> Brüstungsanker KIO-%s – %s – %s – %s,\r\n"
     "Profilgröße %s, Länge L = %s mm, erforderlich für Montage: VELSTRA<sup>®</sup> Brüstungsanker-Set %s ",
     "VELSTRA<sup>®</sup> Support Corbel KIO-%s – %s – %s – %s,\r\n"
     "Anchor size %s, length L = %s mm, required for installation: VELSTRA<sup>®</sup> Support Corbel Set: "
     "%s "},
    {"RAnchor2",
     "Abstand zwischen Brüstungsplatte und Deckenplatte e = %s mm\r\n"
     "Zwei Stück im Abstand von ℓ<sub>0</sub> = %s mm",
     "Distance between façade panel and floor slab e = %s mm\r\n"
     "Two pieces at a distance of ℓ<sub>0</sub> = %s mm"},
    {"RParapet",
     "Abmessungen: h<sub>br</sub> = %s mm / ℓ<sub>br</sub> = %s mm / f = %s mm\r\n"
     "Ausmittigkeit Brüstungsplatte x = %s mm\r\n"
     "%s",
     "Dimensions: h<sub>br</sub> = %s mm / ℓ<sub>br</sub> = %s mm / f = %s mm\r\n"
     "Eccentricity façade panel x = %s mm\r\n"
     "%s"},
    {"RSectionProps",
     "Querschnittswerte: M<sub>pl,z,d</sub>= %s kNm, M<sub>pl,y,d</sub>= %s kNm, V<sub>pl,z,d</sub>= %s kN, "
     "V<sub>pl,y,d</sub>= %s kN, N<sub>pl,d</sub>= %s kN",
     "Section properties: M<sub>pl,z,d</sub>= %s kNm, M<sub>pl,y,d</sub>= %s kNm, V<sub>pl,z,d</sub>= %s kN, "
     "V<sub>pl,y,d</sub>= %s kN, N<sub>pl,d</sub>= %s kN"},
    {"RWindLoadComment",
     "Anmerkung: Windlast ermittelt für w<sub>neg</sub>= -%s kN/m² Winddruck und w<sub>pos</sub>= %s kN/m² "
     "Windsog",
     "Note: Windloads determined for w<sub>neg</sub>= -%s kN/m² wind pressure and w<sub>pos</sub>= %s kN/m² "
     "wind suction"},
    {"RTemperatureLoadComment",
     "Anmerkung: Temperaturlast ermittelt für ΔT= %s K maximaler Temperaturdifferenz",
     "Note: Temperature load determined for ΔT= %s K maximum temperature difference"},
    {"RPayLoadComment",
     "Anmerkung: Nutzlasten ermittelt für Linienlasten q<sub>h1,k</sub>= %s kN/m, q<sub>h2,k</sub>= %s kN/m, "
     "q<sub>v1,k</sub>= %s kN/m, q<sub>v2,k</sub>= %s kN/m",
     "Note: Pay loads determined for q<sub>h1,k</sub>= %s kN/m, q<sub>h2,k</sub>= %s kN/m, q<sub>v1,k</sub>= "
     "%s kN/m, q<sub>v2,k</sub>= %s kN/m"},
    {"RStructuralSafetyADesc",
     "Stelle A: M<sub>z,d</sub><sup>A</sup>= %s kNm, M<sub>y,d</sub><sup>A</sup>= %s kNm, "
     "V<sub>z,d</sub><sup>A</sup>= %s kN, V<sub>y,d</sub><sup>A</sup>= %s kN, N<sub>d</sub><sup>A</sup>= %s "
     "kN",
     "Location A: M<sub>z,d</sub><sup>A</sup>= %s kNm, M<sub>y,d</sub><sup>A</sup>= %s kNm, "
     "V<sub>z,d</sub><sup>A</sup>= %s kN, V<sub>y,d</sub><sup>A</sup>= %s kN, N<sub>d</sub><sup>A</sup>= %s "
     "kN"},
    {"RStructuralSafetyBDesc",
     "Stelle B: M<sub>z,d</sub><sup>B</sup>= %s kNm, M<sub>y,d</sub><sup>B</sup>= %s kNm, "
     "V<sub>z,d</sub><sup>B</sup>= %s kN, V<sub>y,d</sub><sup>B</sup>= %s kN, N<sub>d</sub><sup>B</sup>= %s "
     "kN",
     "Location B: M<sub>z,d</sub><sup>B</sup>= %s kNm, M<sub>y,d</sub><sup>B</sup>= %s kNm, "
     "V<sub>z,d</sub><sup>B</sup>= %s kN, V<sub>y,d</sub><sup>B</sup>= %s kN, N<sub>d</sub><sup>B</sup>= %s "
     "kN"},
    {"RStructuralSafetyCDesc",
     "Stelle C: M<sub>z,d</sub><sup>C</sup>= %s kNm, M<sub>y,d</sub><sup>C</sup>= %s kNm, "
     "V<sub>z,d</sub><sup>C</sup>= %s kN, V<sub>y,d</sub><sup>C</sup>= %s kN, N<sub>d</sub><sup>C</sup>= %s "
     "kN",
     "Location C: M<sub>z,d</sub><sup>C</sup>= %s kNm, M<sub>y,d</sub><sup>C</sup>= %s kNm, "
     "V<sub>z,d</sub><sup>C</sup>= %s kN, V<sub>y,d</sub><sup>C</sup>= %s kN, N<sub>d</sub><sup>C</sup>= %s "
     "kN"},
    {"REvidencePass", "OK", "OK"},
    {"REvidenceFail", "nicht OK", "not OK"},
    {"RAuslastung", "Ausnutzungsgrad:", "Demand-to-capacity ratio:"},
    {"RFy_k_C", "%s mm", "%s mm"},
    {"RFz_k_C", "%s mm", "%s mm"},
    {"RSeventhlySummaryPayloadPass", "Alle", "All"},
    {"RSeventhlySummaryPayloadFail", "Nicht alle", "Not all"},
    {"RSeventhlySummaryPayload", "Nachweise der Tragfähigkeit sind OK.", "proofs are okay."},
    {"RSeventhlySummaryMaxWorkloadd",
     "Die maximale Ausnutzung unter Berücksichtigung aller Nachweise beträgt <b>%s</b>.",
     "The maximum utilisation under consideration of all proofs is <b>%s</b>."},
    {"RSeventhlySummaryNotes1",
     "• Angewandtes Bemessungsverfahren DIN 18800 unter Berücksichtigung der Allgemeinen "
     "bauaufsichtlichen\r\n"
     "   Zulassung Z-30.3-6, sowie in Anlehnung an EN 1990, EN 1991, EN 1992 und EN 1993.\r\n",
     "• Applied design rule DIN 18800 under consideration of the General building-authority\r\n"
     "   approval Z-30.3-6, as well as on the basis of EN 1990, EN 1991, EN 1992 and EN 1993.\r\n"},
    {"RSeventhlySummaryNotes2",
     "\r\n"
     "• Eine konstruktive Bewehrung in der Deckenvorderkante im Bereich des Drucklagers von ≥ 1 Ø 8 mm\r\n"
     "   zur Aufnahme von Spaltzugkräften ist sicherzustellen.\r\n",
     "\r\n"
     "• Secondary reinforcement of = 1 Ø 8 mm at the edge of the floor slab in the area of the compression "
     "bearing\r\n"
     "   for balancing splitting tensile forces to be provided.\r\n"},
    {"RSeventhlySummaryNotes3",
     "\r\n"
     "• Die Ankerschiene mit Schraube oder der Dübel als Befestigungsmittel zur Einleitung der Kräfte\r\n"
     "   am Zuglager sind separat nachzuweisen ",
     "\r\n"
     "• The anchor channel with T-bolt or the anchor serving as fastener to transfer the load\r\n"
     "   at the tension bearing to be designed separately "},
    {"RSeventhlySummaryNotes4",
     "(Bemessungszugkraft B<sub>z,d</sub> = %s kN,\r\n"
     "   Bemessungsquerkraft ±B<sub>x,d</sub> = %s kN, Randabstand c<sub>1</sub>= %s mm).\r\n",
     "(design tension load B<sub>z,d</sub> = %s kN,\r\n"
     "   design shear load ±B<sub>x,d</sub> = %s kN, edge distance c<sub>1</sub>= %s mm).\r\n"},
    {"RSeventhlySummaryNotes5",
     "\r\n"
     "• Dieser Berechnung liegen produktspezifische Kennwerte zugrunde; ein Austausch, auch gegen\r\n"
     "   ähnliche Produkte, kann daher nur im Zusammenhang mit einer neuen Berechnung erfolgen.\r\n",
     "\r\n"
     "• This calculation is based on product specific properties. Changes, even to\r\n"
     "   similar products are only possible with new calculations.\r\n"},
    {"RSeventhlySummaryNotes6",
     "\r\n"
     "• Alle Daten sind auf Übereinstimmung mit den genannten Randbedingungen und Plausibilitäten zu "
     "prüfen.\r\n"
     "   VELSTRA GmbH übernimmt keine Haftung für Eingabedaten durch den Anwender.",
     "\r\n"
     "• All data have to be cross-checked with the given boundary conditions and plausibility.\r\n"
     "   VELSTRA GmbH assumes no ability for the input data of the user."},
    {"RSeventhlySummaryNotes7",
     "\r\n"
     "• Als Befestigungsmittel werden VELSTRA<sup>®</sup> Ankerschienen mit Schrauben M%s aus nichtrostendem "
     "Stahl\r\n"
     "   (immer zulässig) oder verzinktem Stahl (nur bei Verguss des Brüstungsankers zulässig) "
     "empfohlen.\r\n",
     "\r\n"
     "• VELSTRA<sup>®</sup> Anchor Channels with T-bolts M%s made of stainless steel (always allowed) or "
     "zinced steel\r\n"
     "   (only allowed when grouting the parapet support) are recommended as fastener.\r\n"},
    {"RDecisiveProof", "maßgebender Nachweis: ", "Decisive proof: "},
    {"RPartsList", "VELSTRA<sup>®</sup> Brüstungsanker KIO Stückliste",
     "VELSTRA<sup>®</sup> Support Corbel KIO part list"},
    {"RPartsListFixturesSpecialScrew", "Ankerschien mit Schraube M%s", "Anchor channel with T-bolt M%s"},
    {"RPartsListFixturesDowel", "Dübel M%s, zugelassen für %s", "Anchor M%s, approved for %s"},
    {"RPartsListFixturesCrackedConcrete", "gerissenen Beton", "cracked concrete"},
    {"RPartsListFixturesNonCrackedConcrete", "ungerissener Beton", "uncracked concrete"},
    {"RTenderText", "VELSTRA<sup>®</sup> Brüstungsanker KIO Ausschreibungstexte",
     "VELSTRA<sup>®</sup> Support Corbel KIO tender texts"},
    {"RDescKio1",
     "VELSTRA<sup>®</sup> Brüstungsanker KIO-%s mit VELSTRA<sup>®</sup> Brüstungsanker-Set KIO-Set%s oder "
     "gleichwertig aus nichtrostendem Stahl der Korrosionsschutzklasse III, ",
     "VELSTRA<sup>®</sup> Support Corbel KIO-%s with VELSTRA<sup>®</sup> Support Corbel-Set KIO-Set%s or "
     "equivalent made of stainless  steel Corrosion Protection Class III, "},
    {"RDescKio2",
     "typengeprüft, versehen mit Ü-Zeichen und CE-Zeichen, zur Befestigung von Stahlbetonfassadenelementen "
     "liefern.",
     "type tested, provided with Ü-mark and CE-mark, for fastening of reinforced concrete façade elements."},
    {"RDescKio3",
     "\r\n"
     "Profilgröße (1 bis 8): %s",
     "\r\n"
     "Section size (1 to 8): %s"},
    {"RDescKio4",
     "\r\n"
     "Länge L: %s mm",
     "\r\n"
     "Length L: %s mm"},
    {"RDescKio6",
     "\r\n"
     "Vorbehaltlich abweichender Anforderungen nach abgeschlossener Tragwerksplanung.",
     "\r\n"
     "Subject to modified requirements due to finalised structural analysis."},
    {"3.1.1_structural_safety_posA", "Tragsicherheit: Stelle A", "Structural safety: Location A"},
    {"3.1.2_structural_safety_posB", "Tragsicherheit: Stelle B", "Structural safety: Location B"},
    {"3.1.3_structural_safety_posC", "Tragsicherheit: Stelle C", "Structural safety: Location C"},
    {"3.3_buckling", "Beulsicherheit", "Buckling"},
    {"3.3.1_buckling_1", "Beulsicherheit: vorh (b/t) Obergurt", "Buckling: available (b/t) Top flange"},
    {"3.3.2_buckling_2", "Beulsicherheit: vorh (b/t) Steg", "Buckling: available (b/t) Web"},
    {"3.3.3_buckling_3", "Beulsicherheit: vorh (b/t) Untergurt", "Buckling: available (b/t) Bottom flange"},
    {"3.3.4_buckling_4", "Beulsicherheit: minFd - NdA/A + My,dA/Wy - |Mz,dA/Wz|",
     "Buckling: minFd - NdA/A + My,dA/Wy - |Mz,dA/Wz|"},
    {"3.3.5_buckling_5", "Beulsicherheit: minFd - vorh (b/t) Obergurt",
     "Buckling: minFd - available (b/t) Top flange"},
    {"4.1_reinforcement", "Stelle C, Bewehrung", "Location C, Reinforcement"},
    {"4.2_concrete", "Stelle C, Beton", "Location C, Concrete"},
    {"4.3_weldseam", "Stelle C, Schweißnähte", "Location C, Weld seam"},
    {"5.1_takeoff", "Stelle A, Abheben", "Location A, Take off"},
    {"5.2_web", "Stelle A, Steg", "Location A, Web"},
    {"5.3.1_local_load_introduction_1", "Stelle A, Gewindeplatte, Schub",
     "Location A, Threaded plate, Shear"},
    {"5.3.2_local_load_introduction_2", "Stelle A, Gewindeplatte, Normal",
     "Location A, Threaded plate, Normal"},
    {"5.3.3_local_load_introduction_3", "Stelle A, Gewindeplatte, Vergleich",
     "Location A, Threaded plate, Equivalent"},
    {"5.4_local_load_introduction_4", "Stelle A, Schweißnähte", "Location A, Weld seam"},
    {"5.5_local_load_introduction_5", "Stelle A, Verstellschraube, Knicken",
     "Location A, Adjustment screw, buckling"},
    {"5.6_local_load_introduction_6", "Stelle A, Durchstanzen", "Location A, Punching"},
    {"5.7_local_load_introduction_7", "Stelle A, Beton", "Location A, Concrete"},
    {"6.1.1_local_load_application_1", "Stelle B, Gurt, Schub", "Location B, Flange, Shear"},
    {"6.1.2_local_load_application_2", "Stelle B, Gurt, Normal", "Location B, Flange, Normal"},
    {"6.1.3_local_load_application_3", "Stelle B, Gurt, Vergleich", "Location B, Flange, Equivalent"},
    {"6.2_local_load_application_4", "Stelle B, Zahnung", "Location B, Toothing"},
    {"6.3.1_x_direction_variant_1", "x-Richtung Variante 1", "x-Direction Variant 1"},
    {"6.3.2_y_direction_variant_1", "y-Richtung Variante 1", "y-Direction Variant 1"},
    {"6.4.1_z_direction_variant_1_1", "Beanspruchung in z-Richtung Variante 1 - 1/3",
     "Load in z-Direction Variant 1 - 1/3"},
    {"6.4.2_z_direction_variant_1_2", "Beanspruchung in z-Richtung Variante 1 - 2/3",
     "Load in z-Direction Variant 1 - 2/3"},
    {"6.4.3_z_direction_variant_1_3", "Beanspruchung in z-Richtung Variante 1 - 3/3",
     "Load in z-Direction Variant 1 - 3/3"},
    {"6.5.1_x_y_direction_variant_1_1", "Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 1 - 1/3",
     "Load in x-y-Direction Variant 1 - Section 1 - 1/3"},
    {"6.5.2_x_y_direction_variant_1_2", "Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 1 - 2/3",
     "Load in x-y-Direction Variant 1 - Section 1 - 2/3"},
    {"6.5.3_x_y_direction_variant_1_3", "Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 1 - 3/3",
     "Load in x-y-Direction Variant 1 - Section 1 - 3/3"},
    {"6.5.4_x_y_direction_variant_1_4", "Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 1/3",
     "Load in x-y-Direction Variant 1 - Section 2 - 1/3"},
    {"6.5.5_x_y_direction_variant_1_5", "Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 2/3",
     "Load in x-y-Direction Variant 1 - Section 2 - 2/3"},
    {"6.5.6_x_y_direction_variant_1_6", "Beanspruchung in x- und y-Richtung  Variante 1 - Schnitt 2 - 3/3",
     "Load in x-y-Direction Variant 1 - Section 2 - 3/3"},
    {"6.3.1_x_direction_variant_2", "Stelle B, Lochleibung x-Richtung",
     "Location B, Bearing of hole, x-Direction"},
    {"6.3.2_y_direction_variant_2", "Stelle B, Lochleibung y-Richtung",
     "Location B, Bearing of hole, y-Direction"},
    {"6.4.1_z_direction_variant_2_1", "Stelle B, X-Scheibe, z-Richtung, Schub",
     "Location B, X-Washer, z-Direction, Shear"},
    {"6.4.2_z_direction_variant_2_2", "Stelle B, X-Scheibe, z-Richtung,Normal",
     "Location B, X-Washer, z-Direction, Normal"},
    {"6.4.3_z_direction_variant_2_3", "Stelle B, X-Scheibe, z-Richtung,Vergleich",
     "Location B, X-Washer, z-Direction, Equivalent"},
    {"6.5.1_x_y_direction_variant_2_1", "Stelle B, X-Scheibe, x- und y-Richtung, Schub",
     "Location B, X-Washer, x-y-Direction, Shear"},
    {"6.5.2_x_y_direction_variant_2_2", "Stelle B, X-Scheibe, x- und y-Richtung, Normal",
     "Location B, X-Washer, x-y-Direction, Normal"},
    {"6.5.3_x_y_direction_variant_2_3", "Stelle B, X-Scheibe, x- und y-Richtung, Vergleich",
     "Location B, X-Washer, x-y-Direction, Equivalent"},
    {"6.5.4_x_y_direction_variant_2_4", "Stelle B, Zahnkonsole, Abscheren", "Location B, Toothing, shear"},
    {"sill_plate_thickness", "Dicke Fassadenplatte", "Thickness façade panel"},
    {"geometry check A-B", "Geometriecheck", "Geometry check"},
    {"geometry check adj", "Geometriecheck justierbar", "Geometry adjustable"},
};

// Describes one language for the parameterised tests. It carries a function pointer instead of a
// finished dictionary, so registering the parameters builds nothing; the dictionary comes into
// being when a test's fixture is constructed.
struct LanguageParam {
    // Becomes the last part of the test name as well as the printed parameter value. GoogleTest
    // accepts only letters, digits and underscores there, and the names within the suite must
    // differ, so "German" works but a name with a blank or a hyphen would not.
    const char* name;
    // Returns the interface type, which lets both languages share one signature and one fixture. A
    // factory for a further language must have this exact return type, because function pointers
    // do not convert between different shared_ptr types.
    std::shared_ptr<const IDictionary> (*make)();
};

// make_shared yields a pointer to the concrete class, which converts to the const interface
// pointer on return. The control block remembers the concrete type, so the object is destroyed as
// what it was created as, even though the fixture knows only the interface.
std::shared_ptr<const IDictionary> MakeGerman() { return std::make_shared<TDictionaryGerman>(); }
// Counterpart of MakeGerman for the second suite parameter. It creates a new object per call, so
// tests do not share a dictionary object through this function.
std::shared_ptr<const IDictionary> MakeEnglish() { return std::make_shared<TDictionaryEnglish>(); }

// Looks up a text without failing the test itself: an absent key gives the visible marker
// "<missing>", which then shows up in the caller's comparison as the actual value. The result is
// only a view, so the map and the object that provides it have to outlive the use of the result.
// Callers keep their dictionaries in local variables or in the fixture for that reason.
std::string_view TextOf(const TDictionaryMap& map, std::string_view key) {
    // find is used because the map is const and a lookup must not add an entry; operator[] would
    // need a mutable map and would insert an empty text for an unknown key.
    const auto it = map.find(key);
    // Both branches are turned into string_view explicitly so that the conditional has one common
    // type and copies no text. The marker is a literal and lives as long as the program, so
    // returning a view of it is valid.
    return it == map.end() ? std::string_view("<missing>") : std::string_view(it->second);
}

// Counts the "%s" sequences in a text, which PlaceholdersMatchTheArgumentsOfTheCallers compares
// with the number of arguments. "Blatt %s von %s" gives 2, while "Zoom 100%" gives 0 because a
// percent sign without a following "s" is no match. An empty text gives 0 as well.
int CountPlaceholders(std::string_view text) {
    int count = 0;
    // The search resumes two characters after a hit, just behind the "%s" found. For "%s mm" the
    // hit is at 0, the next search starts at 2 and ends the loop with a count of 1. Since a hit
    // lies wholly inside the text, pos + 2 is at most the text's length, which find accepts and
    // answers with npos.
    for (std::size_t pos = text.find("%s"); pos != std::string_view::npos; pos = text.find("%s", pos + 2))
        ++count;
    return count;
}

// The line breaks of a text from left to right: CR LF and LF CR as pairs, a lone CR or LF alone.
std::vector<std::string_view> LineBreaks(std::string_view text) {
    // Collects views into the caller's text, not copies, so the result must not be used after that
    // text is gone. The size of an entry tells a pair (2) from a lone character (1), and its
    // content tells the order of the pair; the two line break tests rely on one of these each.
    std::vector<std::string_view> lineBreaks;
    // The index also moves inside the body when a pair is consumed, so this cannot simply become a
    // range-based loop. An empty text skips the loop and gives an empty list.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Comparing single bytes is enough even for texts with umlauts or symbols: in UTF-8 the
        // bytes of a multi-byte character are all 0x80 or above and cannot be mistaken for CR or
        // LF.
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        // The partner is the opposite character, so two equal ones do not form a pair. "\n\n"
        // comes out as two entries of length 1, and not as one entry of length 2 that would slip
        // through the pair test.
        const char partner = text[i] == '\r' ? '\n' : '\r';
        // The bounds check stands before the access to text[i + 1], so a break character at the
        // very end of the text counts as lone without reading past the view. The condition as a
        // whole selects 2 or 1, since && binds tighter than the conditional operator.
        const std::size_t length = i + 1 < text.size() && text[i + 1] == partner ? 2 : 1;
        // Pairs are formed greedily from the left. "\r\n\r" gives a CR LF pair and then a lone CR,
        // and "\n\r\n\r" gives two LF CR pairs, not a lone LF around a CR LF.
        lineBreaks.push_back(text.substr(i, length));
        // Leaves i on the last character of the break, and the loop's ++i then steps past it. With
        // a pair at index 5, i becomes 6 and the next round looks at 7. Without this step the
        // second half of a pair would be examined again and reported as a further break.
        i += length - 1;
    }
    return lineBreaks;
}

// What is wrong with the markup of a text, empty when nothing is.
std::string MarkupError(std::string_view text) {
    // Tag names are compared exactly, so "<B>" or "<sub >" counts as unknown. A tag listed here
    // must come with a closing partner, because the code below pushes an opening tag and expects
    // it to be popped; a stand-alone tag such as "<br>" would end up reported as unclosed if it
    // were merely added to this list.
    const std::string_view tags[] = {"sub", "sup", "b"};
    // Used as a stack of the tags opened so far, innermost at the back. That makes the check one
    // of nesting and not just of equal numbers: "<b><sub>x</b></sub>" has matching counts but
    // fails at "</b>", because "sub" is on top.
    std::vector<std::string_view> open;
    // Resuming at pos + 1 is sufficient although the tag is longer: a tag that passes the name
    // check contains no further '<', so the next hit lies behind its '>'. The first error found
    // ends the function, so later ones in the same text appear only once it is gone.
    for (std::size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos + 1)) {
        // The search begins at the '<', so a '>' earlier in the text is not taken for the end of
        // this tag.
        const std::size_t end = text.find('>', pos);
        // Has to come before the substr below. With end equal to npos the length there would
        // become huge, and the whole rest of the text would be taken for a tag name. A plain
        // less-than sign with no '>' after it ends here.
        if (end == std::string_view::npos)
            return "'<' without '>'";
        // Takes what stands between the angle brackets. In "<sub>0</sub>" the first tag has pos 0
        // and end 4, giving three characters, "sub"; the second has pos 6 and end 11, giving four,
        // "/sub". For "<>" the name is empty and is turned down as unknown.
        std::string_view tag = text.substr(pos + 1, end - pos - 1);
        // Must be determined before the slash is cut off in the next step, since the name alone no
        // longer shows whether the tag opens or closes.
        const bool closing = tag.starts_with('/');
        // Without the slash an opening and a closing tag carry the same name, so one list of names
        // serves both and the name can be compared with the top of the stack. Only the view is
        // shortened; the text itself stays as it is.
        if (closing)
            tag.remove_prefix(1);
        // The name check precedes the nesting check, so an unfamiliar tag is reported under its
        // own name and does not reach the stack. The explicit std::string conversion makes the
        // concatenation possible and gives the caller a message that does not depend on the text's
        // lifetime.
        if (std::find(std::begin(tags), std::end(tags), tag) == std::end(tags))
            return "unknown tag <" + std::string(tag) + ">";
        // An opening tag is pushed; a closing one must match the innermost open tag, which is then
        // popped. The test for an empty stack comes first because back() on an empty vector is
        // undefined, as would happen with a text that starts with "</b>". For
        // "N<sub>d</sub><sup>A</sup>" the stack goes sub, empty, sup, empty, so nothing is
        // reported.
        if (!closing)
            open.push_back(tag);
        else if (open.empty() || open.back() != tag)
            return "</" + std::string(tag) + "> closes no open <" + std::string(tag) + ">";
        else
            open.pop_back();
    }
    // Reached when the tags met were valid and properly nested, so only tags still open remain to
    // be reported. Of several, the innermost is named: "<b><sub>x" yields "unclosed <sub>".
    // open.back() is evaluated only in the branch where the stack is not empty.
    return open.empty() ? "" : "unclosed <" + std::string(open.back()) + ">";
}

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as LanguageParam. Without it, a failing test would show the parameter as raw bytes,
// including pointer values, instead of the language name.
void PrintTo(const LanguageParam& param, std::ostream* os) { *os << param.name; }

// Fixture behind the tests that apply to one language at a time. GoogleTest constructs a new
// fixture object for a test run, so a test gets its own dictionary and leaves nothing behind for
// the next one.
class DictionaryTest : public testing::TestWithParam<LanguageParam> {
protected:
    // GetParam() may be used in a member initialiser because GoogleTest sets the parameter before
    // it constructs the fixture. The shared pointer keeps the dictionary alive for the whole test
    // body, which the views taken from its map depend on.
    const std::shared_ptr<const IDictionary> FDictionary = GetParam().make();
    // Passes on the reference from GetDictionary without copying the map. Take neither this
    // reference nor views of its texts beyond the test body, as the fixture then gives up its hold
    // on the dictionary.
    const TDictionaryMap& Map() const { return FDictionary->GetDictionary(); }
};

// Runs the TEST_P cases once per entry, under names such as
// "Languages/DictionaryTest.LineBreaksAreCrLfOrLfCrPairs/German". The lambda supplies that last
// part; without it the runs would be numbered 0 and 1. Another language needs its factory and an
// entry here, but the plain TEST cases further down name both dictionaries directly and would not
// pick it up.
INSTANTIATE_TEST_SUITE_P(Languages, DictionaryTest,
                         testing::Values(LanguageParam{"German", MakeGerman},
                                         LanguageParam{"English", MakeEnglish}),
                         [](const testing::TestParamInfo<LanguageParam>& info) { return info.param.name; });

// Proves that key table and dictionary hold the same keys by combining three checks: the table has
// no duplicates, both sides have the same size, and the keys of the table are found in the map.
// With equal sizes and no table key absent, there is no room for a surplus key in the dictionary.
TEST_P(DictionaryTest, HoldsExactlyTheProgramKeysEachWithText) {
    // The set compares keys by content and drops repetitions, which the next check uses to detect
    // a key listed twice. It also puts the keys in byte order, so failures are reported in that
    // order and not in the order of the windows.
    const std::set<std::string_view> expected(std::begin(ProgramKeys), std::end(ProgramKeys));
    // ASSERT and not EXPECT: with a repeated key the set is smaller than the table, and the size
    // comparison that follows would be judged against a list that is itself in error. The test
    // stops here until the table is right again.
    ASSERT_EQ(expected.size(), std::size(ProgramKeys)) << "a key is listed twice above";
    // Catches a key that is in the dictionary but not in the table, which the loop below cannot
    // see because it walks only the table. The reverse case, an absent key, may show up here too,
    // but only the loop names it.
    EXPECT_EQ(Map().size(), expected.size());
    // A renamed key leaves both sizes equal, so the comparison above passes and only this loop
    // reports it, under the name the program uses. Failures do not stop the loop, and one run
    // lists all the keys concerned.
    for (const std::string_view key : expected) {
        // The iterator is kept because the check needs two answers from it, whether the key exists
        // and whether its text is empty. TextOf would not do here, as its marker is a non-empty
        // text.
        const auto it = Map().find(key);
        // The comparison with end() has to stand first, since it keeps the iterator from being
        // dereferenced for an absent key. A single blank is accepted as text: LblAnchorModality is
        // agreed as " " in both languages.
        EXPECT_TRUE(it != Map().end() && !it->second.empty()) << key;
    }
}

// Equal counts in both languages follow: both are checked against what the callers pass.
TEST_P(DictionaryTest, PlaceholdersMatchTheArgumentsOfTheCallers) {
    // Goes through the dictionary and not through ArgumentCounts, so texts without an entry there
    // are checked as well. A program key absent from the dictionary does not turn up in this loop;
    // the key test reports it.
    for (const auto& [key, text] : Map()) {
        // Not finding the key is a regular result here and stands for a text that takes no
        // arguments.
        const auto it = ArgumentCounts.find(key);
        // Works in both directions: a translation that loses a placeholder fails, and so does one
        // that gains a "%s" without an entry in the table. RFooterSheet is listed with 2, so
        // "Sheet %s of %s" passes. Only the number is compared; the order in which the arguments
        // fill the placeholders is up to whoever edits a text.
        EXPECT_EQ(CountPlaceholders(text), it == ArgumentCounts.end() ? 0 : it->second) << key;
    }
}

// A line break is CR LF or LF CR; a lone CR or LF is a typing error in the data file.
TEST_P(DictionaryTest, LineBreaksAreCrLfOrLfCrPairs) {
    // Accepts either order of the pair, since texts for the print-outs such as RAnchor use CR LF
    // while the label blocks use LF CR. A text without line breaks gives an empty list and passes.
    // The views stay valid during the inner loop because they point into the text held by the map,
    // not into a temporary.
    for (const auto& [key, text] : Map())
        for (const std::string_view lineBreak : LineBreaks(text))
            EXPECT_EQ(lineBreak.size(), 2u) << key;
}

// The print-outs render <sub>, <sup> and <b>; any other "<" or an unclosed tag would garble them.
TEST_P(DictionaryTest, MarkupIsOnlyClosedSubSupAndBoldTags) {
    // Comparing the message with an empty string, instead of asking for true or false, puts the
    // reason into the failure output next to the key, for example "unclosed <sub>". The whole
    // dictionary is covered, not just the print-out texts, so a label with a bare '<' fails as
    // well.
    for (const auto& [key, text] : Map())
        EXPECT_EQ(MarkupError(text), "") << key;
}

// These blocks are shown in multi-line labels that break at LF CR.
TEST_P(DictionaryTest, AssembledBlocksBreakLinesWithLfCr) {
    // The keys are listed by hand because nothing in the dictionary marks a text as one of these
    // blocks. A further block of this kind has to be added here; otherwise only the general pair
    // test applies to it, and that one would also accept CR LF.
    for (const std::string_view key :
         {"LblCeilingWallGabReinforcement", "ImgCDetailInfoQhik", "ImgCDetailInfoQvik",
          "LblInfoVelstraDescription", "LblInfoVelstraDescription2", "LblInfoCoderDescription"}) {
        // An absent key needs no special treatment: TextOf then returns its marker, which has no
        // line break, and the next check fails for that key. The entries are views into the map's
        // text, which the fixture keeps alive.
        const auto lineBreaks = LineBreaks(TextOf(Map(), key));
        // Guards the loop below, which would pass without checking anything if a block had lost
        // its line breaks. At least one break is thus part of what these texts must have.
        EXPECT_FALSE(lineBreaks.empty()) << key;
        // Stricter than the general pair test: a CR LF pair has length 2 and passes there, but its
        // order is wrong here. LblInfoVelstraDescription2 begins with two breaks in a row,
        // "\n\r\n\r", which LineBreaks delivers as two separate entries, so both are compared.
        for (const std::string_view lineBreak : lineBreaks)
            EXPECT_EQ(lineBreak, "\n\r") << key;
    }
}

// A plain TEST and not a parameterised one, because a row of AgreedTexts holds both languages and
// is checked in one go. Changing an agreed text means changing the dictionary and the table
// together, in the same bytes, blanks and line break order included.
TEST(Dictionaries, AgreedTextsStandByteForByte) {
    // Created directly from the concrete class, without the factories, since no common parameter
    // type is needed. The objects are declared before the loop so that the views from TextOf stay
    // valid while they are compared.
    const TDictionaryGerman german;
    const TDictionaryEnglish english;
    // Covers only the rows of the table. A text without a row may be reworded freely as far as
    // this test goes, and is then held only by the checks on keys, placeholders, line breaks and
    // markup.
    for (const AgreedText& t : AgreedTexts) {
        // Comparing string_view objects means comparing length and content, so a single extra
        // blank is enough to fail. If the key is absent, the marker from TextOf takes the place of
        // the text and the row fails with "<missing>" as the actual value.
        EXPECT_EQ(TextOf(german.GetDictionary(), t.key), t.german) << t.key;
        // Checked even if the German line has failed, because EXPECT does not end the test. One
        // run therefore shows the deviations of both languages for a row.
        EXPECT_EQ(TextOf(english.GetDictionary(), t.key), t.english) << t.key;
    }
}

// The information dialog opens the plain web scheme followed by the host text; footer and menu show it.
TEST(Dictionaries, MakerWebHostIsOneBareHostNameInBothLanguages) {
    // Has to outlive the whole test, because host below is a view that refers to a text of this
    // dictionary and is still compared in the last round of the loop.
    const TDictionaryGerman german;
    const TDictionaryEnglish english;
    // The German text of this one key serves as the reference for the others, so the host name
    // itself is not written down in the test. When the host changes, the dictionaries have to
    // change together, but this test does not.
    const std::string_view host = TextOf(german.GetDictionary(), "LblInfoVelstraWebsite");
    // Any of the three characters would show that the text is more than a host name: a slash means
    // a scheme or a path, a colon a scheme or a port, a blank a label or a stray space. Since the
    // dialog puts the scheme in front itself, a text that already brought one along would give a
    // doubled scheme.
    EXPECT_EQ(host.find_first_of(" /:"), std::string_view::npos) << host;
    // The list holds pointers because a braced list of the maps themselves would copy both of
    // them. Taking the addresses is valid as GetDictionary returns a reference, and the
    // dictionaries stay in scope until the test ends.
    for (const TDictionaryMap* map : {&german.GetDictionary(), &english.GetDictionary()}) {
        // Three keys in two languages are held to the one reference, so a host changed in only one
        // place is reported with its key. In the German round the first key is compared with
        // itself; it is in the list for the sake of the English round.
        for (const std::string_view key : {"LblInfoVelstraWebsite", "TTipHeadWeb", "RFooterWeb"})
            EXPECT_EQ(TextOf(*map, key), host) << key;
        // Unlike the three host texts, this one carries its scheme in the text, and it must be the
        // encrypted one. The two forms are not interchangeable: a bare host here fails the test,
        // just as a full address fails among the host texts. The text is repeated in the message
        // because a bare true or false would not show what was found.
        EXPECT_TRUE(TextOf(*map, "VelstraURL").starts_with("https://")) << TextOf(*map, "VelstraURL");
    }
}

} // namespace
