#include "CommunProduits/Affichage/FicheTrace.h"

#include "CommunProduits/Affichage/I_MessageSimple.h"

#include "compat/rtl/Format.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

#include <algorithm>

void TFicheTrace::ConstruireFiche()
{
    TCVSkinForm::ConstruireFiche();
    SetCaption(RS_FicheTrace::SPatientez);
    SetClientSize(587, 450);
    SetBorderWidth(1);
    SetResizeable(true);
    SetMaximiser(false);
    SetKeyPreview(true);
    SetPosition(TPosition::poMainFormCenter);
    SetDefaultMonitor(TDefaultMonitor::dmMainForm);

    FPanelPere = Nouveau<TCVSkinPanel>(this);
    FPanelPere->SetBevelOuter(TBevelCut::bvNone);
    FPanelPere->SetParent(this);
    FPanelPere->SetBorderWidth(10);
    FPanelPere->SetAlign(TAlign::alClient);
    FPanelTexte = Nouveau<TCVSkinPanel>(this);
    FPanelTexte->SetBevelOuter(TBevelCut::bvNone);
    FPanelTexte->SetParent(FPanelPere);
    FPanelTexte->SetHeight(41);
    FPanelTexte->SetAlign(TAlign::alTop);
    FPanelTexte->SetCaption(RS_FicheTrace::SChargement);
    FPanelBouton = Nouveau<TCVSkinPanel>(this);
    FPanelBouton->SetBevelOuter(TBevelCut::bvNone);
    FPanelBouton->SetParent(FPanelPere);
    FPanelBouton->SetHeight(39);
    FPanelBouton->SetAlign(TAlign::alBottom);
    FLabelTracesDifferentes = Nouveau<TLabel>(this);
    FLabelTracesDifferentes->SetParent(FPanelBouton);
    FLabelTracesDifferentes->SetBounds(0, 2, 300, 13);
    FLabelTracesDifferentes->SetCaption(RS_FicheTrace::STracesDifferentes);
    FBtnFermer = Nouveau<TCVButton>(this);
    FBtnFermer->SetParent(FPanelBouton);
    FBtnFermer->SetAutoSize(false);
    FBtnFermer->SetWidth(69);
    FBtnFermer->SetAlign(TAlign::alRight);
    FBtnFermer->SetCaption(QStringLiteral("Fermer"));
    FBtnFermer->SetDefault(true);
    FBtnFermer->OnClick = TNotifyEvent::De<&TFicheTrace::BtnFermerClick>(this);
    FBtnComparaisonTraces = Nouveau<TCVButton>(this);
    FBtnComparaisonTraces->SetParent(FPanelBouton);
    FBtnComparaisonTraces->SetGroupeAlignement(TAlignment::taLeftJustify);
    FBtnComparaisonTraces->SetBounds(0, 16, 77, HauteurStandardBouton());
    FBtnComparaisonTraces->SetCaption(RS_FicheTrace::SComparer);
    FBtnComparaisonTraces->OnClick = TNotifyEvent::De<&TFicheTrace::BtnComparaisonTracesClick>(this);
    FMemoTrace = Nouveau<TCVMemo>(this);
    FMemoTrace->SetParent(FPanelPere);
    FMemoTrace->SetAlign(TAlign::alClient);
    FMemoTrace->SetReadOnly(true);
    FMemoTrace->SetShowCharCount(false);
}

void TFicheTrace::InitialiserDimensions()
{
    TCVSkinForm::InitialiserDimensions();
    if (!FMemoTrace)
        return;
    const bool memo = FMemoTrace->Visible();
    SetClientSize(ClientWidth(), (memo ? 300 : 0) + (FBtnFermer->Enabled() ? 45 : 0) + 51);
    const Integer libelle = FPanelTexte->TailleLibelle().cx;
    SetClientSize(std::max(memo ? 590 : 250, 2 * FPanelPere->BorderWidth() + libelle + 10), ClientHeight());
}

void TFicheTrace::DoClose(TCloseAction& AAction)
{
    TCVSkinForm::DoClose(AAction);
    AAction = TCloseAction::caFree;
}

void TFicheTrace::AjouterTexte(const QString& ATexte) { FMemoTrace->SetTexte(FMemoTrace->GetTexte() + ATexte); }

void TFicheTrace::SetTraceAncienne(const QString& ATraceAncienne, const QString& ACheminOutil)
{
    FTraceAncienne = ATraceAncienne;
    FCheminOutil = ACheminOutil;
    FLabelTracesDifferentes->SetVisible(!ACheminOutil.isEmpty());
    FBtnComparaisonTraces->SetVisible(FLabelTracesDifferentes->Visible());
}

QStringList TFicheTrace::ComparerTraces()
{
    if (FCheminOutil.isEmpty())
        return {};
    // Two files of the user's own (0600): the traces may hold private data.
    QStringList noms;
    for (const QString& contenu : {FTraceAncienne, FMemoTrace->GetTexte()}) {
        QTemporaryFile fichier(QDir::tempPath() + QStringLiteral("/VerificateurXXXXXX.log"));
        fichier.setAutoRemove(false);
        if (!fichier.open())
            return {};
        fichier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        fichier.write(contenu.toUtf8());
        fichier.close();
        noms.append(fichier.fileName());
    }
    // Arguments handed over one by one: no shell reads them.
    const QStringList arguments{QStringLiteral("/e"),  QStringLiteral("/wl"), QStringLiteral("/wr"),
                                QStringLiteral("/dl"), RS_FicheTrace::SAncienneTrace, QStringLiteral("/dr"),
                                RS_FicheTrace::SNouvelleTrace, noms[0], noms[1]};
    QProcess processus;
    processus.setProgram(FCheminOutil);
    processus.setArguments(arguments);
    if (!processus.startDetached())
        MessageErreur(Format(QString(RS_FicheTrace::SImpossibleLancer),
                             {FCheminOutil, Integer(processus.error()), processus.errorString()}),
                      Caption());
    return noms;
}

TFicheTrace* CreerFicheTrace(const QString& ATitre, const QString& AMessage)
{
    auto* f = Nouveau<TFicheTrace>(Application());
    f->SetCaption(ATitre);
    f->PanelTexte()->SetCaption(AMessage);
    f->PanelTexte()->SetVisible(true);
    f->BtnFermer()->SetCaption(RS_FicheTrace::SFermer);
    f->LabelTracesDifferentes()->SetVisible(false);
    f->BtnComparaisonTraces()->SetVisible(false);
    return f;
}

// ---------------------------------------------------------------------------

TAfficheurTrace::TAfficheurTrace(const QString& ATitre, const QString& AOutilComparaison)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FTitre(ATitre), FOutilComparaison(AOutilComparaison)
{
}

void TAfficheurTrace::AfficherTrace(const QString& AMessage, const QString& ATrace, const QString& ACle,
                                    bool ASeulementSiNouvelle, bool ASansAffichage)
{
    QString ancienne;
    bool trouvee = false;
    if (ASeulementSiNouvelle) {
        const auto it = FTraces.constFind(ACle);
        if (it != FTraces.constEnd()) {
            trouvee = true;
            ancienne = it.value();
            if (ancienne == ATrace)
                return;
        }
    }
    FTraces.insert(ACle, ATrace);
    if (ASansAffichage)
        return;
    TFicheTrace* f = CreerFicheTrace(FTitre, AMessage);
    f->AjouterTexte(ATrace + QStringLiteral("\r\n"));
    if (trouvee && !ancienne.isEmpty())
        f->SetTraceAncienne(ancienne, FOutilComparaison);
    FDerniereFiche = f;
    f->Show();
}

void TAfficheurTrace::AfficherTraceResultat(const QString& AMessage, const Ref<IResultat>& AResultat, const QString& ACle,
                                            bool ASeulementSiNouvelle, bool ASansAffichage)
{
    AfficherTrace(AMessage, TexteResultatAvecDetail(AResultat.Get(), 0), ACle, ASeulementSiNouvelle, ASansAffichage);
}

// ---------------------------------------------------------------------------

QString TexteResultatAvecDetail(IResultat* AResultat, Cardinal AOptions)
{
    if (!AResultat)
        return {};
    QString texte = AResultat->GetMessage();
    const TTableauResultats enfants = AResultat->GetResultats();
    if (enfants.isEmpty())
        return texte;
    const QString detail = RS_FicheTrace::SDetail;
    if (!(AOptions & 1)) {
        texte += QStringLiteral("\r\n\r\n") + detail + QStringLiteral("\r\n");
        for (const Ref<IResultat>& e : enfants)
            texte += QStringLiteral("\r\n") + TexteResultatAvecDetail(e.Get(), AOptions);
    } else {
        texte += QStringLiteral(" (") + detail + u' ';
        QStringList parties;
        for (const Ref<IResultat>& e : enfants)
            parties.append(TexteResultatAvecDetail(e.Get(), AOptions));
        texte += parties.join(QStringLiteral(" - ")) + u')';
    }
    return texte;
}

QString TexteErreurAvecDetail(IErreur* AErreur, bool AAvecTitres, const QString& AIndentation)
{
    if (!AErreur)
        return {};
    return TexteDuResultat(AErreur, AAvecTitres, QStringLiteral("\r\n") + AIndentation);
}
