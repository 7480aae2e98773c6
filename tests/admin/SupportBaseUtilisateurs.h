#pragma once
// A user base with helpers that create its articles as the server would.

#include "admin/BaseXiUTI.h"

#include <gtest/gtest.h>

namespace essai_uti {

struct BaseUtilisateurs : ::testing::Test
{
    TBaseXiUTI* Base = Nouveau<TBaseXiUTI>(1, true, false);
    ~BaseUtilisateurs() override { Liberer(Base); }

    Cardinal Utilisateur(const QString& ALogin, const QString& ANom, const QString& APrenom = QString(),
                         TypeGenreUtilisateur AGenre = TypeGenreUtilisateur::GU_Standard)
    {
        TypeUtilisateur u;
        Base->Utilisateurs()->InitialiserEnregistrement(u);
        u.LoginUtilisateur = TypeLoginChiffre::Create(ALogin);
        u.Nom = ANom;
        u.Prenom = APrenom;
        u.GenreUtilisateur = AGenre;
        return Base->Utilisateurs()->Creer(u);
    }
    Cardinal Groupe(const QString& ANom, TypeGenreAutorisation AAutorisation)
    {
        TypeGroupeUtilisateurs g;
        Base->Groupes()->InitialiserEnregistrement(g);
        g.Nom = ANom;
        g.Autorisations = AAutorisation;
        return Base->Groupes()->Creer(g);
    }
    Cardinal Serveur(const QString& ANomSysteme, const QString& ANomPublie = QString())
    {
        TypeServeurDonnees s;
        Base->ServeursDonnees()->InitialiserEnregistrement(s);
        s.GUID = u'{' + ANomSysteme + u'}';
        s.NomSysteme = ANomSysteme;
        s.NomPublie = ANomPublie;
        return Base->ServeursDonnees()->Creer(s);
    }
    Cardinal Affecter(Cardinal AUtilisateur, Cardinal AServeur, Cardinal AGroupe)
    {
        TypeAffectationUtilisateur a;
        Base->Affectations()->InitialiserEnregistrement(a);
        a.NumeroUtilisateur = AUtilisateur;
        a.NumeroServeurDonnees = AServeur;
        a.NumeroGroupeUtilisateurs = AGroupe;
        return Base->Affectations()->Creer(a);
    }
};

} // namespace essai_uti
