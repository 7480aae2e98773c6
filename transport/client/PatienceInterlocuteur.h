#pragma once
// The patience indicator of waiting remote calls: as soon as a call waits,
// the hourglass cursor and the application's windows disabled; after 3000 ms
// a wait window, through which the user may interrupt the calls when the
// indicator was made with interruption; everything restored when the last
// call ends.

#include "transport/invocation/AttenteInterlocuteur.h"

#include "core/trace/Progression.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace RS_PatienceInterlocuteur {
CV_RESOURCESTRING(PatienceInterlocuteur, STraitementEnCours, "Traitement en cours...")
CV_RESOURCESTRING(PatienceInterlocuteur, SInterrompre, "Interrompre")
} // namespace RS_PatienceInterlocuteur

// When the wait window opens.
inline constexpr Cardinal DELAI_FENETRE_PATIENCE = 3000;

struct IFabriqueProgression : virtual IInterface
{
    CV_INTERFACE(IFabriqueProgression, IInterface, "{F15B8E27-6C3D-4A94-9E0F-2B7D5C8A1E63}")
    // AFenetre: the window it belongs to (may be nil).
    virtual Ref<IProgression> CreerProgression(QWidget* AFenetre, const QString& ATitre, TCVPatienceOptions AOptions) = 0;
};

// The wait window used when no other is given: a plain progress dialog
// (endless with CVPOInfinie), with an interrupt button when asked.
class TFabriqueProgressionSimple : public TObjetInterfacable, public virtual IFabriqueProgression
{
    CV_CLASSE(TFabriqueProgressionSimple, TObjetInterfacable)
    CV_INTERFACES(TFabriqueProgressionSimple, IFabriqueProgression)

    TFabriqueProgressionSimple() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    Ref<IProgression> CreerProgression(QWidget* AFenetre, const QString& ATitre, TCVPatienceOptions AOptions) override;
};

class TPatienceInterlocuteur : public TGestionAttenteMaxInterlocuteur
{
    CV_CLASSE(TPatienceInterlocuteur, TGestionAttenteMaxInterlocuteur)

    // AFabrique nil: the simple wait window.
    explicit TPatienceInterlocuteur(bool AAvecInterruption, const Ref<IFabriqueProgression>& AFabrique = nullptr);
    ~TPatienceInterlocuteur() override;

    void Surveiller() override;
    // Whether the wait window may be shown.
    virtual bool AfficherPatience() { return true; }

    bool AvecInterruption() const { return FAvecInterruption; }
    const Ref<IProgression>& Progression() const { return FProgression; }

protected:
    void DebutAttente() override;
    void FinAttente() override;

private:
    struct TFenetreDesactivee
    {
        QPointer<QWidget> Fenetre;
        bool Active;
    };

    bool FAvecInterruption;
    Ref<IFabriqueProgression> FFabrique;
    Ref<IProgression> FProgression;
    bool FFenetreOuverte = false;
    QList<TFenetreDesactivee> FDesactivees;
    QPointer<QWidget> FFenetreDevant;
    bool FCurseur = false;
};

// The invoker factory of the data link: the graphical client's type (8196)
// and a patience indicator through which the user can interrupt a call that
// a server keeps waiting.
Ref<IFabriqueInvocateursInterlocuteurs> CreerFabriqueInvocateursDonnees();
