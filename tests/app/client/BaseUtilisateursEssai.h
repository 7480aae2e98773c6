#pragma once
// A user base as the connection's services read it, held in maps.

#include "app/client/I_GestionNetBaseUtilisateurs.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace essai_client {

class TBaseUtilisateursEssai : public TObjetInterfacable, public virtual IGestionNetBaseUtilisateurs
{
    CV_CLASSE(TBaseUtilisateursEssai, TObjetInterfacable)
    CV_INTERFACES(TBaseUtilisateursEssai, IGestionNetBaseUtilisateurs)

    TBaseUtilisateursEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    bool LireUtilisateur(Cardinal AIndex, TypeUtilisateurBaseConnexion& AUtilisateur) override
    {
        if (!Utilisateurs.contains(AIndex))
            return false;
        AUtilisateur = Utilisateurs.value(AIndex);
        return true;
    }
    Cardinal ArticleUtilisateur(Cardinal AIndex) override { return Utilisateurs.contains(AIndex) ? AIndex + 100 : 0; }
    QString NomCompletUtilisateur(Cardinal AIndex) override { return Noms.value(AIndex); }
    Cardinal ChercherUtilisateurParLogin(const TypeLoginChiffre& ALogin) override
    {
        for (auto it = Utilisateurs.cbegin(); it != Utilisateurs.cend(); ++it)
            if (it->Login.MemeValeurQue(ALogin))
                return it.key();
        return 0;
    }
    Cardinal UtilisateurCourant() override { return Courant; }
    Cardinal ServeurPropre() override { return Propre; }
    bool AdministreServeur(Cardinal AIndex, Cardinal AServeur) override { return Administrations.contains({AIndex, AServeur}); }
    Cardinal ServeurDonneesCourant() override { return ServeurCourant; }
    Cardinal ServeurDonneesDeNom(const QString& ANom) override { return ServeursParNom.value(ANom); }
    Cardinal ServeurDonneesDeIdent(Cardinal AIdent) override
    {
        for (auto it = IdentsServeurs.cbegin(); it != IdentsServeurs.cend(); ++it)
            if (it.value() == AIdent)
                return it.key();
        return 0;
    }
    Cardinal IdentServeurDonnees(Cardinal AArticle) override { return IdentsServeurs.value(AArticle); }
    void AbonnerEvenements(const Ref<IAbonneEvenementsBaseUtilisateurs>& AAbonne) override { Abonnes.append(AAbonne); }
    void DesabonnerEvenements(const Ref<IAbonneEvenementsBaseUtilisateurs>& AAbonne) override { Abonnes.removeAll(AAbonne); }

    void Changer()
    {
        for (const auto& a : QList(Abonnes))
            a->ChangementsExecutes();
    }
    void Detacher()
    {
        for (const auto& a : QList(Abonnes))
            a->BaseDetachee();
    }

    QHash<Cardinal, TypeUtilisateurBaseConnexion> Utilisateurs;
    QHash<Cardinal, QString> Noms;
    Cardinal Courant = 0;
    Cardinal Propre = 0;
    QSet<QPair<Cardinal, Cardinal>> Administrations;
    Cardinal ServeurCourant = 0;
    QHash<QString, Cardinal> ServeursParNom;
    QHash<Cardinal, Cardinal> IdentsServeurs;
    QList<Ref<IAbonneEvenementsBaseUtilisateurs>> Abonnes;
};

} // namespace essai_client
