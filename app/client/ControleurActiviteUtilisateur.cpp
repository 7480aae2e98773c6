#include "app/client/ControleurActiviteUtilisateur.h"

#include "compat/win/Temps.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

const QString cSection = QStringLiteral("ControleurActiviteUtilisateur");
const QString cDelai = QStringLiteral("Delai");

constexpr Cardinal cPremierClavier = 0x100;
constexpr Cardinal cDernierClavier = 0x109;
constexpr Cardinal cSourisDeplacement = 0x200;
constexpr Cardinal cDerniereSouris = 0x20E;

TControleurActiviteUtilisateur* GInstance = nullptr;

class TMinuterieQt : public TMinuterieActivite
{
public:
    TMinuterieQt()
    {
        FTimer.setSingleShot(false);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (OnTic)
                OnTic();
        });
    }
    void SetActive(bool AActive) override
    {
        if (AActive)
            FTimer.start();
        else
            FTimer.stop();
    }
    bool Active() const override { return FTimer.isActive(); }
    void SetIntervalle(Cardinal AMs) override { FTimer.setInterval(int(qMin<Cardinal>(AMs, 0x7FFFFFFF))); }
    Cardinal Intervalle() const override { return Cardinal(FTimer.interval()); }

private:
    QTimer FTimer;
};

// Sees every event of the application before its target and turns the
// keyboard and mouse ones into the messages the controller counts.
class TCrochetActivite : public QObject
{
public:
    bool eventFilter(QObject* ACible, QEvent* AEvenement) override
    {
        TControleurActiviteUtilisateur* controleur = TControleurActiviteUtilisateur::Instance();
        if (controleur && controleur->ControleActif()) {
            Cardinal message = 0;
            Integer lparam = 0;
            switch (AEvenement->type()) {
            case QEvent::KeyPress: message = 0x100; break;
            case QEvent::KeyRelease: message = 0x101; break;
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(AEvenement)->globalPosition().toPoint();
                message = cSourisDeplacement;
                lparam = Integer((Cardinal(Word(p.x()))) | (Cardinal(Word(p.y())) << 16));
                break;
            }
            case QEvent::MouseButtonPress: message = 0x201; break;
            case QEvent::MouseButtonRelease: message = 0x202; break;
            case QEvent::MouseButtonDblClick: message = 0x203; break;
            case QEvent::Wheel: message = 0x20A; break;
            default: break;
            }
            if (message != 0)
                controleur->TraiterMessage(message, lparam,
                                           QGuiApplication::applicationState() == Qt::ApplicationActive);
        }
        return QObject::eventFilter(ACible, AEvenement);
    }
};

} // namespace

std::unique_ptr<TMinuterieActivite> NouvelleMinuterieActivite()
{
    return std::make_unique<TMinuterieQt>();
}

TControleurActiviteUtilisateur* TControleurActiviteUtilisateur::Instance()
{
    return GInstance;
}

TControleurActiviteUtilisateur::TControleurActiviteUtilisateur(const Ref<IPersistanceParametresApplicatif>& AParametres,
                                                               Cardinal ADelaiInitial,
                                                               std::unique_ptr<TMinuterieActivite> AMinuterie)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FParametres(AParametres),
      FMinuterie(AMinuterie ? std::move(AMinuterie) : NouvelleMinuterieActivite())
{
    GInstance = this;
    FHeureExpiration = Maintenant();
    if (QCoreApplication::instance()) {
        FCrochet = new TCrochetActivite();
        QCoreApplication::instance()->installEventFilter(FCrochet);
    }
    FMinuterie->SetActive(false);
    FMinuterie->OnTic = [this] {
        // The expiry stops the control: the next one needs a new start.
        FMinuterie->SetActive(false);
        SurInactivite();
    };
    if (ADelaiInitial != 0)
        FDelai = ADelaiInitial;
    else
        FDelai = cDelaiParDefaut;
    LireParametres();
}

TControleurActiviteUtilisateur::~TControleurActiviteUtilisateur()
{
    if (FCrochet) {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(FCrochet);
        delete FCrochet;
    }
    if (GInstance == this)
        GInstance = nullptr;
    FMinuterie->OnTic = nullptr;
}

void TControleurActiviteUtilisateur::LireParametres()
{
    if (!FParametres)
        return;
    TNoeudXml section;
    bool recuperateur = false;
    Integer version = 0;
    if (!FParametres->TrouverSection(cSection, section, recuperateur, version))
        return;
    const TNoeudXml texte = section.SelectSingleNode(cDelai + QStringLiteral("/text()"));
    if (!texte)
        return;
    bool ok = false;
    const uint delai = texte.NodeValue().trimmed().toUInt(&ok);
    if (ok)
        FDelai = Cardinal(delai);
}

void TControleurActiviteUtilisateur::RedemarrerPeriode()
{
    FMinuterie->SetActive(false);
    FMinuterie->SetActive(true);
    FHeureExpiration = Maintenant() + double(GetDelai()) / 86400.0;
}

void TControleurActiviteUtilisateur::ArreterControle()
{
    if (FMinuterie->Active())
        FMinuterie->SetActive(false);
    FAbonne = nullptr;
}

void TControleurActiviteUtilisateur::DemarrerControle(
    const Ref<IAbonneChangementPolitiqueControleActiviteUtilisateur>& AAbonne)
{
    const Cardinal delai = GetDelai();
    if (delai != 0) {
        FMinuterie->SetIntervalle(Cardinal(qMin<quint64>(quint64(delai) * 1000, 0x7FFFFFFF)));
        if (!FMinuterie->Active())
            RedemarrerPeriode();
    } else if (FMinuterie->Active()) {
        FMinuterie->SetActive(false);
    }
    if (AAbonne.Get() != FAbonne.Get())
        FAbonne = AAbonne;
}

void TControleurActiviteUtilisateur::SetDelai(Cardinal ADelai)
{
    FDelai = ADelai;
    if (!FParametres)
        return;
    const TNoeudXml section = FParametres->SectionPourEcriture(cSection, 1, true);
    section.AppendChild(FParametres->Document().CreateElement(cDelai)).SetText(QString::number(ADelai));
    FParametres->Enregistrer();
}

void TControleurActiviteUtilisateur::TraiterMessage(Cardinal AMessage, Integer ALParam, bool AApplicationActive)
{
    if (!FMinuterie->Active())
        return;
    bool activite = false;
    if (AMessage >= cPremierClavier && AMessage <= cDernierClavier)
        activite = true;
    else if (AMessage == cSourisDeplacement) {
        // A mouse at rest, or moving over another application, is no activity.
        const Integer y = Integer((Cardinal(ALParam) >> 16) & 0xFFFF);
        const Integer x = Integer(Cardinal(ALParam) & 0xFFFF);
        if (AApplicationActive && (y != FDerniereSourisY || x != FDerniereSourisX)) {
            FDerniereSourisY = y;
            FDerniereSourisX = x;
            activite = true;
        }
    } else if (AMessage > cSourisDeplacement && AMessage <= cDerniereSouris)
        activite = true;
    if (activite)
        RedemarrerPeriode();
}

// ---------------------------------------------------------------------------
// Disconnection notifications.

class TGestionNotificationsDeconnexion::TAbonneInterlocuteur : public TObjetInterfacable, public virtual IAbonneInterlocuteur
{
    CV_CLASSE(TAbonneInterlocuteur, TObjetInterfacable)
    CV_INTERFACES(TAbonneInterlocuteur, IAbonneInterlocuteur)

public:
    TAbonneInterlocuteur(const Ref<IInterlocuteur>& AInterlocuteur, const Ref<INotifCSDeconnexion>& AGestionnaire,
                         Integer AFonctionServeur)
        : TObjetInterfacable(TLiberation::ParLeProprietaire),
          FInterlocuteur(AInterlocuteur),
          FGestionnaire(AGestionnaire),
          FFonctionServeur(AFonctionServeur)
    {
    }

    void Abonner()
    {
        if (FInterlocuteur)
            FInterlocuteur->GetAbonnes()->Abonner(Ref<IAbonneInterlocuteur>(this));
    }

    void Detacher()
    {
        if (!FInterlocuteur)
            return;
        for (const Ref<IInterlocuteur>& partie : FInterlocuteur->GetInterlocuteurs())
            if (partie && (partie->GetFonctions() & FFonctionServeur) != 0) {
                Retirer(partie);
                break;
            }
        FGestionnaire = nullptr;
        FInterlocuteur->GetAbonnes()->Desabonner(Ref<IAbonneInterlocuteur>(this));
        FInterlocuteur = nullptr;
    }

    void SurConnexion(const Ref<IInterlocuteur>& AInterlocuteur) override
    {
        if (FGestionnaire && AInterlocuteur && (AInterlocuteur->GetFonctions() & FFonctionServeur) != 0)
            if (TGestionnaireInvocateursMultiplesCS* gestion = AInterlocuteur->GetGestionnaireInvocateursMultiples())
                gestion->GetInvocateur<Ref<INotifCSDeconnexion>>()->Abonner(FGestionnaire);
    }
    void SurDeconnexion(const Ref<IInterlocuteur>& AInterlocuteur) override
    {
        if (AInterlocuteur && (AInterlocuteur->GetFonctions() & FFonctionServeur) != 0)
            Retirer(AInterlocuteur);
    }
    void SurAjoutIdentifiantImage(const TGUID&) override {}
    void SurSuppressionIdentifiantImage(const TGUID&) override {}
    void SurTrace(const QString&) override {}
    void SurErreur(const Ref<IInterlocuteur>&, const QString&) override {}

private:
    void Retirer(const Ref<IInterlocuteur>& APartie)
    {
        if (!FGestionnaire)
            return;
        if (TGestionnaireInvocateursMultiplesCS* gestion = APartie->GetGestionnaireInvocateursMultiples())
            gestion->GetInvocateur<Ref<INotifCSDeconnexion>>()->Desabonner(FGestionnaire);
    }

    Ref<IInterlocuteur> FInterlocuteur;
    Ref<INotifCSDeconnexion> FGestionnaire;
    Integer FFonctionServeur;
};

TGestionNotificationsDeconnexion::TGestionNotificationsDeconnexion(const Ref<IInterlocuteur>& AInterlocuteur,
                                                                   const Ref<INotifCSDeconnexion>& AGestionnaire,
                                                                   Integer AFonctionServeur)
    : FAbonne(new TAbonneInterlocuteur(AInterlocuteur, AGestionnaire, AFonctionServeur))
{
    FAbonne->Abonner();
}

TGestionNotificationsDeconnexion::~TGestionNotificationsDeconnexion()
{
    FAbonne->Detacher();
    delete FAbonne;
}
