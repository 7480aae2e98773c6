#pragma once
// What the user base's net forms do beyond their fields: the logins and
// passwords of the oldest forms as hexadecimal texts, the telephones read
// from text, the single rights array placed by the product that wrote the
// base, the origin of the groups, the server profiles of the bases below 4
// turned into data servers and the assignments that named them.

#include "admin/net/NetTablesUTI.decl.h"

#include "admin/BaseXiUTI.h"

namespace RS_NetTablesUTI {
CV_RESOURCESTRING(NetTablesUTI, SDecalage, "décalage")
CV_RESOURCESTRING(NetTablesUTI, SDecalageNombre, "décalage entre nombre d'articles")
} // namespace RS_NetTablesUTI

// The number translator of the server profiles read from a base below 4.
inline constexpr const char16_t* NomTranslateurProfilServeur = u"ProfilServeurEnServeurDonnees";
// The value that opens a block of run states.
inline constexpr Cardinal ControleNombreArticles = 0x01020304u;

// The guard that a block written behind a user-base table opens with: the
// value 01020304, then the table's number of articles. Reading raises
// "décalage" when the value is not there, "décalage entre nombre d'articles"
// when the count differs from the table's.
void EcrireControleNombreArticles(TNetXi* ANetXi, IFormatter* AFormateur);
void LireControleNombreArticles(TNetXi* ANetXi, IFormatter* AFormateur);

// The run states of the data servers or of the secondary servers: the
// guard, then (ident, state) per article in article order. Reading checks
// the guard before any pair; a pair whose ident names no article is read
// and ignored.
void EcrireEtatsServeurs(TNetXi* ANetXi, IFormatter* AFormateur);
void LireEtatsServeurs(TNetXi* ANetXi, IFormatter* AFormateur);

// The origin a group read from a form without one gets: OCGU_Admin for an
// administration group, otherwise OCGU_Utilisateur, unless the running
// product is the school-life one (3) and a GA_Modif group bears one of the
// predefined names of its language (0 French, 1 Italian).
TypeOrigineCreationGroupeUtilisateur OrigineDepuisNomGroupe(const QString& ANom, TypeGenreAutorisation AAutorisation,
                                                            Byte AProduit, Byte ALangue);

// Run on each group read once a form has activated it: an administration
// origin becomes the users' one. Attached to bases below 5.0.1.
class TActionModificationOrigineCreationGroupeAdministration : public TActionPostLectureArticle
{
    CV_CLASSE(TActionModificationOrigineCreationGroupeAdministration, TActionPostLectureArticle)

    explicit TActionModificationOrigineCreationGroupeAdministration(TXiGroupeUtilisateurs* AGroupes) : FGroupes(AGroupes) {}
    // Every form of the groups activates it for each record it converts:
    // it is active from the start of each article.
    void Init() override { FActif = true; }
    Ref<IResultat> Executer(Cardinal ANumeroArticle) override;

private:
    TXiGroupeUtilisateurs* FGroupes;
};

// The instanciators of the tables whose creation depends on more than the
// form: the server profiles exist below 4 only (and bring the translator),
// the groups get the origin action below 5.0.1.
TNetXi* InstancierProfilServeur(TNetBase* ANetBase, Cardinal ATailleMoyenne, Byte ACacheServeurOptimise);
TNetXi* InstancierGroupeUtilisateurs(TNetBase* ANetBase, Cardinal ATailleMoyenne, Byte ACacheServeurOptimise);

class TNetProfilServeurAvant_4_0_0 : public TNetProfilServeurAvant_4_0_0_Base
{
    CV_CLASSE(TNetProfilServeurAvant_4_0_0, TNetProfilServeurAvant_4_0_0_Base)

public:
    using TNetProfilServeurAvant_4_0_0_Base::TNetProfilServeurAvant_4_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetProfilServeurAvant_4_0_0& ANet, TypeProfilServeur& AArticle,
                               bool AModification) override;
};

#define CV_FORME_UTILISATEUR(Forme)                                                                                                      \
    class TNetUtilisateur##Forme : public TNetUtilisateur##Forme##_Base                                                                \
    {                                                                                                                                    \
        CV_CLASSE(TNetUtilisateur##Forme, TNetUtilisateur##Forme##_Base)                                                               \
                                                                                                                                         \
    public:                                                                                                                              \
        using TNetUtilisateur##Forme##_Base::TNetUtilisateur##Forme##_Base;                                                            \
                                                                                                                                         \
    protected:                                                                                                                           \
        void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetUtilisateur##Forme& ANet, TypeUtilisateur& AArticle,        \
                                   bool AModification) override;                                                                         \
    };

CV_FORME_UTILISATEUR(Avant3_0_1)
CV_FORME_UTILISATEUR(Avant3_0_2)
CV_FORME_UTILISATEUR(Avant3_0_3)
CV_FORME_UTILISATEUR(Avant4_0_1)
CV_FORME_UTILISATEUR(Avant4_0_2)
#undef CV_FORME_UTILISATEUR

// The groups' forms: every one activates the origin action.
#define CV_FORME_GROUPE(Forme)                                                                                                           \
    class TNetGroupeUtilisateurs##Forme : public TNetGroupeUtilisateurs##Forme##_Base                                                  \
    {                                                                                                                                    \
        CV_CLASSE(TNetGroupeUtilisateurs##Forme, TNetGroupeUtilisateurs##Forme##_Base)                                                 \
                                                                                                                                         \
    public:                                                                                                                              \
        using TNetGroupeUtilisateurs##Forme##_Base::TNetGroupeUtilisateurs##Forme##_Base;                                              \
                                                                                                                                         \
    protected:                                                                                                                           \
        void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetGroupeUtilisateurs##Forme& ANet,                            \
                                   TypeGroupeUtilisateurs& AArticle, bool AModification) override;                                      \
    };

CV_FORME_GROUPE(Avant3_0_1)
CV_FORME_GROUPE(Avant3_0_2)
CV_FORME_GROUPE(Avant4_0_0)
CV_FORME_GROUPE(Avant4_0_2)
CV_FORME_GROUPE()
#undef CV_FORME_GROUPE

class TNetAffectationUtilisateurAvant4_0_0 : public TNetAffectationUtilisateurAvant4_0_0_Base
{
    CV_CLASSE(TNetAffectationUtilisateurAvant4_0_0, TNetAffectationUtilisateurAvant4_0_0_Base)

public:
    using TNetAffectationUtilisateurAvant4_0_0_Base::TNetAffectationUtilisateurAvant4_0_0_Base;

protected:
    void CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetAffectationUtilisateurAvant4_0_0& ANet,
                               TypeAffectationUtilisateur& AArticle, bool AModification) override;
};
