#pragma once
// The two net data that exist only to receive commands: "PARAMBASE", which
// knows every parameter set of the base by its name in the settings section
// (TPS, DP, LIBH...), and "NOTIFICATIONS", which replays a service
// notification locally. Each parameter set is paired with a
// TNetParametresBase: it writes and reads the set in the settings section
// and guards the set's changes.

#include "netbase/commandes/NetBaseTrans.h"

#include "netbase/fichier/ParametresFichier.h"

namespace RS_ParametresNet {
CV_RESOURCESTRING(ParametresNet, SNomIncorrect, "Nom de paramètres de base incorrect (décalage ?)")
CV_RESOURCESTRING(ParametresNet, SNotificationInconnue, "Notification ignorée : service %s, méthode %d inconnus")
} // namespace RS_ParametresNet

class TNetParametresBase : public TObjetInterfacable, public virtual IPersistanceParametresBase, public virtual IParametresFichier
{
    CV_CLASSE(TNetParametresBase, TObjetInterfacable)
    CV_INTERFACES(TNetParametresBase, IPersistanceParametresBase, IParametresFichier)

    // Guards the set unless the base is an auxiliary one.
    TNetParametresBase(TNetBaseTrans* ANetBase, const QString& ANom, TParametresBase* AParametres);
    ~TNetParametresBase() override;

    // The set's name, compared ignoring case on reading.
    virtual void Lire(IFormatter* AFormateur);
    virtual void Ecrire(IFormatter* AFormateur);

    // IParametresFichier: the name, then the set as the descendant lays it.
    QString NomParametres() override { return FNom; }
    void EcrireParametres(IFormatter* AFormateur) override { Ecrire(AFormateur); }
    void LireParametres(IFormatter* AFormateur) override { Lire(AFormateur); }
    // The current layout unless a descendant knows older ones.
    void LireParametresAnciens(IFormatter* AFormateur, const TypeVersion&) override { Lire(AFormateur); }

    // IPersistanceParametresBase: handed to the base's hook (an "MP" in
    // server mode); no command while the base is being read.
    void NotifierModification(Integer AIndice, const TParametresModification& AParametres, bool AOption) override;
    bool ModificationSansCommande() override;

    // Not while control byte 2 is on; a yes outside a read opens the base's
    // work session.
    bool PeutModifier();

    const QString& Nom() const { return FNom; }
    TParametresBase* Parametres() const { return FParametres; }
    TNetBaseTrans* NetBase() const { return FNetBase; }

private:
    bool Garde() const;

    QString FNom;
    TNetBaseTrans* FNetBase;
    TParametresBase* FParametres;
};

class TNetDonneeParametresBase : public TCustomNetDonnee, public virtual IExecutionCommandes, public virtual IRecueilParametresFichier
{
    CV_CLASSE(TNetDonneeParametresBase, TCustomNetDonnee)
    CV_INTERFACES(TNetDonneeParametresBase, IExecutionCommandes, IRecueilParametresFichier)

    explicit TNetDonneeParametresBase(TNetBase* ANetBase);
    // Frees every TNetParametresBase, no parameter set.
    ~TNetDonneeParametresBase() override;

    // Owned from then on; a second one of the same name raises EListError.
    void AjouterNetParametresBase(TNetParametresBase* ANetParametresBase);
    TNetParametresBase* GetParametre(const QString& ANom) const { return FDictionnaire.value(ANom); }

    // An "MP": its values to the named set; an unknown name changes nothing.
    Ref<IResultat> ExecuterCommande(TCommandeModification* ACommande) override;
    Ref<IParametresFichier> ParametresDeNom(const QString& ANom) override;

    void LireEnteteDonnee(Ref<IResultat>&, IFormatter*) override {}
    void LireDonnee(Ref<IResultat>&, IFormatter*) override {}
    void EcrireEnteteDonnee(Ref<IResultat>&, IFormatter*) override {}
    void EcrireDonnee(Ref<IResultat>&, IFormatter*) override {}

private:
    QHash<QString, TNetParametresBase*> FDictionnaire;
};

class TNetDonneeNotification : public TCustomNetDonnee, public virtual IExecutionCommandes
{
    CV_CLASSE(TNetDonneeNotification, TCustomNetDonnee)
    CV_INTERFACES(TNetDonneeNotification, IExecutionCommandes)

    explicit TNetDonneeNotification(TNetBase* ANetBase);

    // A "NO" on the multicast proxies of the base's current interlocutor.
    // A service that is not registered there, or a method index outside its
    // description, is traced and skipped: the batch goes on.
    Ref<IResultat> ExecuterCommande(TCommandeModification* ACommande) override;

    void LireEnteteDonnee(Ref<IResultat>&, IFormatter*) override {}
    void LireDonnee(Ref<IResultat>&, IFormatter*) override {}
    void EcrireEnteteDonnee(Ref<IResultat>&, IFormatter*) override {}
    void EcrireDonnee(Ref<IResultat>&, IFormatter*) override {}

    Integer NotificationsIgnorees() const { return FIgnorees; }

private:
    Integer FIgnorees = 0;
};
