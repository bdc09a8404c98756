#pragma once
// The wizard's one window: a caption panel on top, the page site in the middle and the navigation
// buttons ("< Назад", "Далее >", home) below. It owns the page registry, shows one page at a time and
// moves between pages as the pages' Next operations decide (Controller().NextPageClass).

#include "untController.h"

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace orvelle {

class TfmMain : public QWidget, public TWizardHost
{
    Q_OBJECT

public:
    explicit TfmMain(QWidget *parent = nullptr);
    // Frees the driver object, then the pages.
    ~TfmMain() override;

    // Controls (object names as the program names them)
    QWidget *pnlSite = nullptr;
    QPushButton *btnNext = nullptr;
    QToolButton *btnMenu = nullptr;
    QLabel *pnlTop = nullptr;
    QWidget *pnlBottom = nullptr;
    QFrame *bvl1 = nullptr;
    QFrame *bvl2 = nullptr;
    QPushButton *btnPrev = nullptr;
    QWidget *pnlButtons = nullptr;
    QToolButton *btnHome = nullptr;

    int PageIndex() const { return FIndex; }
    TParamPages *Pages() const override { return FPages; }

    // Registers a page (the registry owns it), docks it into the page site, hidden; the window grows when
    // the page needs more room than the site offers.
    TParamPage *AddPage(TParamPage *page);
    template<class T>
    T *AddPage() { return static_cast<T *>(AddPage(new T)); }

    void ShowPage(int index);
    int FindNextPage() const;
    int FindPrevPage() const;

    // TWizardHost: what pages reach through the controller.
    void Next() override;
    void Prev() override;
    void Home() override;
    void EnableNext(bool value) override;
    void EnablePrev(bool value) override;
    void EnableHome(bool value) override;
    void EnableSettings(bool value) override;
    TNavigation Navigation() const override;
    void SetNavigation(const TNavigation &state) override;

    // The program's folder with a trailing separator (where the customer edition's J4.ini is looked for).
    static QString GetModulePath();
    // Makes GetModulePath answer the given folder instead (tests); an empty text restores the default.
    static void SetModulePath(const QString &path);
    // "Орвелль <version> (64-bit)", followed by " [J4]" in the customer edition.
    static QString BuildCaption(const QString &version, bool j4Mode);

public Q_SLOTS:
    void btnNextClick();
    void btnPrevClick();
    void btnHomeClick();
    void btnMenuClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreatePages();
    // Puts the focus of a page just shown where Enter means "Далее >".
    void FocusPage(TParamPage *page);

    int FIndex = -1;
    TParamPages *FPages = nullptr;
};

} // namespace orvelle
