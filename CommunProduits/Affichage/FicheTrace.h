#pragma once
// The trace screen: a diagnostic text in a resizable window with a message
// line, a read-only memo and a close button. The trace display service
// keeps the last trace shown under each key, can skip a trace identical to
// the previous one, and offers to compare two different traces in an
// external tool when one is configured (a program path, empty when none).
// Also the display texts of an operation result with its details.

#include "CommunProduits/Affichage/CVBouton.h"
#include "CommunProduits/Affichage/CVForm.h"
#include "CommunProduits/Affichage/CVMemo.h"
#include "CommunProduits/Affichage/CVSkinPanel.h"

#include "compat/rtl/ResourceStrings.h"
#include "core/results/Resultat.h"

#include <QHash>

namespace RS_FicheTrace {
CV_RESOURCESTRING(FicheTrace, SPatientez, "Patientez")
CV_RESOURCESTRING(FicheTrace, SChargement, "Chargement...")
CV_RESOURCESTRING(FicheTrace, STracesDifferentes, "La nouvelle trace est différente de l'ancienne !")
CV_RESOURCESTRING(FicheTrace, SFermer, "&Fermer")
CV_RESOURCESTRING(FicheTrace, SComparer, "Comparer")
CV_RESOURCESTRING(FicheTrace, SAncienneTrace, "Ancienne trace")
CV_RESOURCESTRING(FicheTrace, SNouvelleTrace, "Nouvelle trace")
CV_RESOURCESTRING(FicheTrace, SDetail, "Détail :")
CV_RESOURCESTRING(FicheTrace, SImpossibleLancer, "Impossible de lancer %0:s (%1:d - %2:s).")
} // namespace RS_FicheTrace

struct IAfficheurTrace : virtual IInterface
{
    CV_INTERFACE(IAfficheurTrace, IInterface, "{AEF44BCD-AD98-4D93-847E-286E926C3E11}")
    virtual void AfficherTrace(const QString& AMessage, const QString& ATrace, const QString& ACle,
                               bool ASeulementSiNouvelle, bool ASansAffichage) = 0;
    virtual void AfficherTraceResultat(const QString& AMessage, const Ref<IResultat>& AResultat, const QString& ACle,
                                       bool ASeulementSiNouvelle, bool ASansAffichage) = 0;
    virtual void OublierTrace(const QString& ACle) = 0;
};

class TFicheTrace : public TCVSkinForm
{
    CV_CLASSE(TFicheTrace, TCVSkinForm)

    explicit TFicheTrace(TComponent* AOwner = nullptr) : TCVSkinForm(AOwner) {}

    void AjouterTexte(const QString& ATexte);
    void SetTraceAncienne(const QString& ATraceAncienne, const QString& ACheminOutil);
    // Writes both traces into two new files (0600) and opens them in the
    // tool; the files' names, empty when nothing was started.
    QStringList ComparerTraces();

    TCVSkinPanel* PanelTexte() const { return FPanelTexte; }
    TCVMemo* MemoTrace() const { return FMemoTrace; }
    TLabel* LabelTracesDifferentes() const { return FLabelTracesDifferentes; }
    TCVButton* BtnComparaisonTraces() const { return FBtnComparaisonTraces; }
    TCVButton* BtnFermer() const { return FBtnFermer; }

protected:
    void ConstruireFiche() override;
    void InitialiserDimensions() override;
    void DoClose(TCloseAction& AAction) override;

private:
    void BtnFermerClick(TObject*) { Close(); }
    void BtnComparaisonTracesClick(TObject*) { ComparerTraces(); }

    TCVSkinPanel* FPanelPere = nullptr;
    TCVSkinPanel* FPanelTexte = nullptr;
    TCVSkinPanel* FPanelBouton = nullptr;
    TLabel* FLabelTracesDifferentes = nullptr;
    TCVButton* FBtnFermer = nullptr;
    TCVButton* FBtnComparaisonTraces = nullptr;
    TCVMemo* FMemoTrace = nullptr;
    QString FTraceAncienne;
    QString FCheminOutil;
};

TFicheTrace* CreerFicheTrace(const QString& ATitre, const QString& AMessage);

class TAfficheurTrace : public TObjetInterfacable, public virtual IAfficheurTrace
{
    CV_CLASSE(TAfficheurTrace, TObjetInterfacable)
    CV_INTERFACES(TAfficheurTrace, IAfficheurTrace)

    // AOutilComparaison: the comparison program from the settings, empty when none.
    explicit TAfficheurTrace(const QString& ATitre, const QString& AOutilComparaison = QString());

    void AfficherTrace(const QString& AMessage, const QString& ATrace, const QString& ACle, bool ASeulementSiNouvelle,
                       bool ASansAffichage) override;
    void AfficherTraceResultat(const QString& AMessage, const Ref<IResultat>& AResultat, const QString& ACle,
                               bool ASeulementSiNouvelle, bool ASansAffichage) override;
    void OublierTrace(const QString& ACle) override { FTraces.remove(ACle); }

    // The last screen opened (for tests).
    TFicheTrace* DerniereFiche() const { return FDerniereFiche.Get(); }

private:
    QString FTitre;
    QHash<QString, QString> FTraces;
    QString FOutilComparaison;
    TGarde<TFicheTrace> FDerniereFiche;
};

// The result's text, then its children's: on several lines (bit 0 of
// AOptions clear) or on one.
QString TexteResultatAvecDetail(IResultat* AResultat, Cardinal AOptions);
QString TexteErreurAvecDetail(IErreur* AErreur, bool AAvecTitres, const QString& AIndentation);
