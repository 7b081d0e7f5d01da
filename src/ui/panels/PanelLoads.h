#pragma once

// The loads panel: a tab control with the wind pages, the temperature difference and the line loads
// on the panel with their positions.

#include "InputPanel.h"

#include <array>

class QTabWidget;
class TKioSvgPicture;

namespace kio::ui {

class TGuidedWindPage;
class TDirectWindPage;

class TTemperaturePage : public TInputPanel {
    Q_OBJECT
public:
    explicit TTemperaturePage(const TPanelContext& context);
    void ShowCase(const TKio& kio) override;
    void ReadCase(TKio& kio) const override;
    void CheckComplete(panel::TCompleteness& report) const override;
    void ResetMissingMarks() override;
    void ApplyLanguage() override;
    QList<QWidget*> FocusChain() const override;

private:
    TInputField* FDelta_T = nullptr;
    TKioSvgPicture* ImgCDetailInfoTemperature = nullptr;
};

class TLiveLoadPage : public TInputPanel {
    Q_OBJECT
public:
    explicit TLiveLoadPage(const TPanelContext& context);
    void ShowCase(const TKio& kio) override;
    void ReadCase(TKio& kio) const override;
    void CheckComplete(panel::TCompleteness& report) const override;
    void ResetMissingMarks() override;
    void ApplyLanguage() override;
    QList<QWidget*> FocusChain() const override;

private:
    // In the order of the focus: q_h1,k, q_h2,k, a_1z, a_2z, q_v1,k, q_v2,k, a_1y, a_2y.
    std::array<TInputField*, 8> FLoads{};
    QLabel* LblWorkloadDescriptionLiveLoad = nullptr;
    TKioSvgPicture *ImgCDetailInfoQhik = nullptr, *ImgCDetailInfoQvik = nullptr;
};

// The pages in one tab control. The direct-input box and the hidden guided-wind switch choose the wind
// page; the wind of a shown case decides which one is on.
class TWorkloadPanel : public TInputPanel {
    Q_OBJECT
public:
    explicit TWorkloadPanel(const TPanelContext& context);

    void ShowCase(const TKio& kio) override;
    void ReadCase(TKio& kio) const override;
    void CheckComplete(panel::TCompleteness& report) const override;
    void ResetMissingMarks() override;
    void ApplyLanguage() override;
    QList<QWidget*> FocusChain() const override;
    void ShowProblems(const std::vector<TKioProblem>& problems) override;
    QWidget* ControlOf(TKioInput input, int element = -1) const override;

    QTabWidget* Tabs() const { return TabControlPSMWorkload; }
    TGuidedWindPage* GuidedWind() const { return FGuided; }
    QList<TInputPanel*> Pages() const;

private:
    void OnChangeWindInternational();
    void OnChangeWindInGermany();

    QTabWidget* TabControlPSMWorkload = nullptr;
    TGuidedWindPage* FGuided = nullptr;
    TDirectWindPage* FDirect = nullptr;
    TTemperaturePage* FTemperature = nullptr;
    TLiveLoadPage* FLiveLoad = nullptr;
};

} // namespace kio::ui
