#include "KioArtwork.h"

namespace kio::artwork {

const char* sideView(bool attika, bool loads) {
    if (attika)
        return loads ? kSideViewAttikaLoads : kSideViewAttikaGeometry;
    return loads ? kSideViewNormalLoads : kSideViewNormalGeometry;
}

const char* planView(bool loads) {
    return loads ? kPlanViewLoads : kPlanViewGeometry;
}

const char* printSideView(bool attika) {
    return attika ? kPrintSideViewAttika : kPrintSideViewNormal;
}

const char* windPressureTable(bool german) {
    return german ? kWindPressureTableDe : kWindPressureTableEn;
}

const char* windZoneMap(bool german) {
    return german ? kWindZoneMapDe : kWindZoneMapEn;
}

} // namespace kio::artwork
