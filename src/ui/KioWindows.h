#pragma once

// The windows of the program, created once at start in a fixed order and kept until the end: main
// window, splash, result overview, settings, project settings, information, update dialog, proof
// details, the three detail pictures, print preview, message box. The main window comes first and is
// the parent of every dialog; the splash is a window of its own.

#include <memory>

class TMainForm;
class TSplashScreenForm;
class TSettingsForm;
class TKioProjectSettingsForm;
class TInformationForm;
class TDetailInformationKioForm;
class TDetailInformationWindForm;
class TDetailInformationImageForm;
class TMessageBox;

class TKioWindows {
public:
    // withSplash false: the main window shows at once (automation).
    explicit TKioWindows(bool withSplash);
    ~TKioWindows();
    TKioWindows(const TKioWindows&) = delete;
    TKioWindows& operator=(const TKioWindows&) = delete;

    TMainForm* MainForm() const { return FMainForm.get(); }
    TSplashScreenForm* SplashScreen() const { return FSplashScreen.get(); }
    TSettingsForm* SettingsForm() const { return FSettingsForm; }
    TKioProjectSettingsForm* ProjectSettingsForm() const { return FProjectSettingsForm; }
    TInformationForm* InformationForm() const { return FInformationForm; }
    TDetailInformationKioForm* DetailInformationKioForm() const { return FDetailKioForm; }
    TDetailInformationWindForm* DetailInformationWindForm() const { return FDetailWindForm; }
    TDetailInformationImageForm* DetailInformationImageForm() const { return FDetailImageForm; }
    TMessageBox* MessageBox() const { return FMessageBox; }

private:
    std::unique_ptr<TMainForm> FMainForm;
    std::unique_ptr<TSplashScreenForm> FSplashScreen;
    // Children of the main window.
    TSettingsForm* FSettingsForm = nullptr;
    TKioProjectSettingsForm* FProjectSettingsForm = nullptr;
    TInformationForm* FInformationForm = nullptr;
    TDetailInformationKioForm* FDetailKioForm = nullptr;
    TDetailInformationWindForm* FDetailWindForm = nullptr;
    TDetailInformationImageForm* FDetailImageForm = nullptr;
    TMessageBox* FMessageBox = nullptr;
};
