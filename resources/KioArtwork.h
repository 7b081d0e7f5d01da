#pragma once

// Resource paths of the program's pictures (library kio_resources). Windows and print-outs refer
// to a picture by one of these names, never by a string literal of their own; load them with
// QSvgRenderer or QIcon. Every picture is an SVG file; the drawings are drawn for the print-out
// boxes (side views 80 x 86 mm, plan views 76 x 83 mm) and scale freely on screen.

#include <QPixmap>
#include <QSize>

namespace kio::artwork {

// Element drawings of the main window's six picture tabs: side view of the Normal and the Attika
// version and plan view, each once with the geometry and once with the loads.
inline constexpr char kSideViewNormalGeometry[] = ":/drawings/side_view_normal_geometry.svg";
inline constexpr char kSideViewNormalLoads[] = ":/drawings/side_view_normal_loads.svg";
inline constexpr char kSideViewAttikaGeometry[] = ":/drawings/side_view_attika_geometry.svg";
inline constexpr char kSideViewAttikaLoads[] = ":/drawings/side_view_attika_loads.svg";
inline constexpr char kPlanViewGeometry[] = ":/drawings/plan_view_geometry.svg";
inline constexpr char kPlanViewLoads[] = ":/drawings/plan_view_loads.svg";

// Drawings of the design print-outs: geometry and loads in one picture each (side view box
// 80 x 86 mm, plan view box 76 x 83 mm).
inline constexpr char kPrintSideViewNormal[] = ":/drawings/print_side_view_normal.svg";
inline constexpr char kPrintSideViewAttika[] = ":/drawings/print_side_view_attika.svg";
inline constexpr char kPrintPlanView[] = ":/drawings/print_plan_view.svg";

// Detail pictures of the anchor-details dialog.
inline constexpr char kGapReinforcement[] = ":/details/gap_reinforcement.svg";
inline constexpr char kSpecialScrew[] = ":/details/anchor_channel_t_bolt.svg";
inline constexpr char kDowel[] = ":/details/dowel.svg";

// Velocity-pressure table (grid, height classes, zone numbers and values; the program places the
// column headings and the region labels, see WindPressureTableLayout) and wind-zone map, each in
// German and English (decimal comma or point; the map's notes).
inline constexpr char kWindPressureTableDe[] = ":/images/wind_pressure_table_de.svg";
inline constexpr char kWindPressureTableEn[] = ":/images/wind_pressure_table_en.svg";
inline constexpr char kWindZoneMapDe[] = ":/images/wind_zone_map_de.svg";
inline constexpr char kWindZoneMapEn[] = ":/images/wind_zone_map_en.svg";

// The maker's logo (head of the main window, result overview, information dialog, print-outs),
// the mark of the product line and the splash picture (800 x 600, with the program version).
inline constexpr char kLogoMaker[] = ":/images/logo_velstra.svg";
inline constexpr char kLogoProduct[] = ":/images/logo_kio.svg";
inline constexpr char kSplash[] = ":/images/splash.svg";

// Icons of the head menu.
inline constexpr char kIconNew[] = ":/icons/new.svg";
inline constexpr char kIconOpen[] = ":/icons/open.svg";
inline constexpr char kIconSave[] = ":/icons/save.svg";
inline constexpr char kIconSaveAs[] = ":/icons/save_as.svg";
inline constexpr char kIconCalculate[] = ":/icons/calculate.svg";
inline constexpr char kIconPrint[] = ":/icons/print.svg";
inline constexpr char kIconPrintDocuments[] = ":/icons/print_documents.svg";
inline constexpr char kIconDesignNotes[] = ":/icons/design_notes.svg";
inline constexpr char kIconBim[] = ":/icons/bim.svg";
inline constexpr char kIconOptions[] = ":/icons/options.svg";
inline constexpr char kIconUpdate[] = ":/icons/update.svg";
inline constexpr char kIconInformation[] = ":/icons/information.svg";
inline constexpr char kIconLanguage[] = ":/icons/language.svg";
inline constexpr char kIconLanguageGerman[] = ":/icons/language_german.svg";
inline constexpr char kIconLanguageEnglish[] = ":/icons/language_english.svg";
inline constexpr char kIconWeb[] = ":/icons/web.svg";

// Icons of the main window's buttons.
inline constexpr char kIconSaveImage[] = ":/icons/save_image.svg";
inline constexpr char kIconResult[] = ":/icons/result.svg";
inline constexpr char kIconProjectSettings[] = ":/icons/project_settings.svg";
inline constexpr char kIconMemberAdd[] = ":/icons/member_add.svg";
inline constexpr char kIconMemberDelete[] = ":/icons/member_delete.svg";
inline constexpr char kIconDetailInfo[] = ":/icons/detail_info.svg"; // information symbols

// Icons of the print preview's tool bar (print uses kIconPrint).
inline constexpr char kIconExportPdf[] = ":/icons/export_pdf.svg";
inline constexpr char kIconZoomPage[] = ":/icons/zoom_page.svg";
inline constexpr char kIconZoomPageWidth[] = ":/icons/zoom_page_width.svg";
inline constexpr char kIconZoom100[] = ":/icons/zoom_100.svg";
inline constexpr char kIconPageBack[] = ":/icons/page_back.svg";
inline constexpr char kIconPageNext[] = ":/icons/page_next.svg";

// The message box's question picture.
inline constexpr char kIconQuestion[] = ":/icons/question.svg";

// Where the velocity-pressure table dialog places its labels on kWindPressureTableDe/En, in the
// picture's own units (its view box is kWindPressureTableSize); scale them to the shown picture.
struct PictureRect {
    double x, y, width, height;
};
struct PictureSize {
    double width, height;
};
inline constexpr PictureSize kWindPressureTableSize{780, 336};
inline constexpr PictureRect kWindTableZoneHeading{0, 0, 360, 86};       // LblWindZone
inline constexpr PictureRect kWindTablePressureHeading{360, 0, 420, 52}; // LblWindPressureAndHeight
// Region cells, top to bottom: LblRegionInland (zone 1); LblRegionInland2,
// LblRegionCoastAndIslandBalticSea (zone 2); LblRegionInland3, LblRegionCoastAndIslandBalticSea2
// (zone 3); LblRegionInland4, LblRegionCoastAndIslandBalticSeaAndCoastNorthSea,
// LblRegionIslandNorthSea (zone 4).
inline constexpr PictureRect kWindTableRegionCells[8] = {
    {90, 86, 270, 31},  {90, 117, 270, 31}, {90, 148, 270, 31}, {90, 179, 270, 31},
    {90, 210, 270, 31}, {90, 241, 270, 31}, {90, 272, 270, 31}, {90, 303, 270, 31},
};

// The picture for a case, so that callers need no branches of their own.
const char* sideView(bool attika, bool loads); // main window tabs
const char* planView(bool loads);              // main window tabs
const char* printSideView(bool attika);        // print-outs
const char* windPressureTable(bool german);
const char* windZoneMap(bool german);

// Every picture above, for checks and for rendering them all.
inline constexpr const char* kAllPictures[] = {
    kSideViewNormalGeometry,
    kSideViewNormalLoads,
    kSideViewAttikaGeometry,
    kSideViewAttikaLoads,
    kPlanViewGeometry,
    kPlanViewLoads,
    kPrintSideViewNormal,
    kPrintSideViewAttika,
    kPrintPlanView,
    kGapReinforcement,
    kSpecialScrew,
    kDowel,
    kWindPressureTableDe,
    kWindPressureTableEn,
    kWindZoneMapDe,
    kWindZoneMapEn,
    kLogoMaker,
    kLogoProduct,
    kSplash,
    kIconNew,
    kIconOpen,
    kIconSave,
    kIconSaveAs,
    kIconCalculate,
    kIconPrint,
    kIconPrintDocuments,
    kIconDesignNotes,
    kIconBim,
    kIconOptions,
    kIconUpdate,
    kIconInformation,
    kIconLanguage,
    kIconLanguageGerman,
    kIconLanguageEnglish,
    kIconWeb,
    kIconSaveImage,
    kIconResult,
    kIconProjectSettings,
    kIconMemberAdd,
    kIconMemberDelete,
    kIconDetailInfo,
    kIconExportPdf,
    kIconZoomPage,
    kIconZoomPageWidth,
    kIconZoom100,
    kIconPageBack,
    kIconPageNext,
    kIconQuestion,
};

// A picture rendered into a transparent pixmap of `size` (device-independent pixels), proportions kept,
// right-aligned and centred vertically: the logo in the head of the dialogs.
QPixmap RenderRightAligned(const char* resource, QSize size, qreal devicePixelRatio);

} // namespace kio::artwork
