#pragma once
// A base of every model table for the school-life tests, with the kinds of
// the references by kind associated as the base object does, a school year
// of 40 weeks from Monday 1 January 2024, and helpers to make articles.

#include "model/SupportBaseModele.h"
#include "model/TableOB_CopieGroupeUtilisateur.h"
#include "model/TableOB_CopieUtilisateur.h"
#include "model/TableOB_Cours.h"
#include "model/Type_Administre.h"
#include "model/TableOB_Eleve.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ressource.h"
#include "model/notation/TableOB_Devoir.h"
#include "model/scolarite/TableOB_AbsenceEleve.h"
#include "model/scolarite/TableOB_DispenseEleve.h"
#include "model/scolarite/TableOB_DocumentJoint.h"
#include "model/scolarite/TableOB_MaitreDeStage.h"
#include "model/scolarite/TableOB_OffreDeStage.h"
#include "model/scolarite/TableOB_Programme.h"
#include "model/scolarite/TableOB_RetardEleve.h"
#include "model/scolarite/TableOB_Stage.h"
#include "model/scolarite/TableOB_SuiviEtudiant.h"

#include "core/xi/BaseXiMemoire.h"

#include <gtest/gtest.h>

class TBaseScolariteEssai : public TBaseModeleEssai
{
    CV_CLASSE(TBaseScolariteEssai, TBaseModeleEssai)

protected:
    void DeclarerAssociations() override
    {
        Associations()->Ajouter(TypeInfo<TypeGenreModifiant>(), {Objet<TXiCopieUtilisateur>(), Objet<TXiRessource>()});
        Associations()->Ajouter(TypeInfo<TypeGenreAdministre>(), {Objet<TXiCopieGroupeUtilisateur>(), Objet<TXiCopieUtilisateur>()});
        Associations()->Ajouter(TypeInfo<TypeGenreProgramme>(), {Objet<TXiRessource>(), Objet<TXiMatiere>()});
        Associations()->Ajouter(TypeInfo<TypeTableReference>(), {Objet<TXiMaitreDeStage>(), Objet<TXiOffreDeStage>(),
                                                                 Objet<TXiStage>(), Objet<TXiCopieUtilisateur>()});
        Associations()->Ajouter(TypeInfo<TypeGenreDocJoint>(),
                                {Objet<TXiRessource>(), Objet<TXiMatiere>(), Objet<TXiAbsenceEleve>(), Objet<TXiSuiviEtudiant>(),
                                 Objet<TXiRetardEleve>(), Objet<TXiDispenseEleve>(), Objet<TXiDevoir>(), Objet<TXiCours>()});
    }
};

struct BaseScolarite : ::testing::Test
{
    TBaseScolariteEssai* Base = Nouveau<TBaseScolariteEssai>();
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(Base);

    BaseScolarite()
    {
        TBaseTransMemoire::Attacher(Base, Trans);
        Base->Objet<TParametresTemps>()->SetPremiereDate(Jour(2024, 1, 1));
        Base->Objet<TParametresTemps>()->SetNombreSemaines(40);
    }
    ~BaseScolarite() override
    {
        TBaseTransMemoire::Attacher(Base, nullptr);
        Liberer(Base);
    }

    static TDateTime Jour(Word AAnnee, Word AMois, Word AJour) { return EncodeDate(AAnnee, AMois, AJour); }

    template <class T>
    T* Table() const
    {
        return Base->Objet<T>();
    }
    // A new article of the table, filled in by the function.
    template <class TTable, class F>
    Cardinal Ajouter(F ARemplir)
    {
        TTable* table = Table<TTable>();
        typename TTable::TypeEnregistrement e;
        table->ViderEnregistrement(e);
        ARemplir(e);
        return table->Creer(e);
    }
    Cardinal Ressource(TypeGenreRessource AGenre, const QString& ANom, const QString& ACode = {})
    {
        TypeRessource r;
        Table<TXiRessource>()->InitialiserContenu(r, AGenre);
        r.Nom = ANom;
        r.Code = ACode;
        return Table<TXiRessource>()->Creer(r);
    }
    Cardinal Eleve(const QString& ANom, const QString& APrenom = {})
    {
        return Ajouter<TXiEleve>([&](TypeEleve& e) {
            e.Nom = ANom;
            e.Prenom = APrenom;
        });
    }
    Cardinal Matiere(const QString& ALibelle)
    {
        return Ajouter<TXiMatiere>([&](TypeMatiere& m) {
            m.Libelle = ALibelle;
        });
    }
};
