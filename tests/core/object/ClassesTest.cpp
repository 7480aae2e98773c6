#include "core/object/Instanciateurs.h"

#include <gtest/gtest.h>

namespace {

struct TypeSalleEssai
{
    Cardinal Ident = 0;
    QString Nom;
};
CV_ENREGISTREMENT(TypeSalleEssai, Ident, Nom)

struct TypeCoursEssai
{
    Cardinal Ident = 0;
};
CV_ENREGISTREMENT(TypeCoursEssai, Ident)

struct IRangeEssai : virtual IInterface
{
    CV_INTERFACE(IRangeEssai, IInterface, "{5D0F3A6E-1B2C-4D8E-9F70-A1B2C3D4E5F6}")
    virtual Integer Nombre() = 0;
};

class TBaseRangementEssai : public TObjetInterfacable, public virtual IRangeEssai
{
    CV_CLASSE(TBaseRangementEssai, TObjetInterfacable)
    CV_INTERFACES(TBaseRangementEssai, IRangeEssai)
    TBaseRangementEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    Integer Nombre() override { return 0; }
};

// Between the template and its declared parent: no class reference of its own.
template <class T>
class TRangementType : public TBaseRangementEssai
{
public:
    T Modele;
};

// One class per record type, each with its own name and factory.
template <class T>
class TRangementEssai : public TRangementType<T>
{
    CV_CLASSE_NOMMEE(TRangementEssai, NomClasseGenerique<T>(u"TRangementEssai"), TBaseRangementEssai)
};

template <class I, class C>
class TPaireEssai : public TObject
{
    CV_CLASSE_NOMMEE(TPaireEssai, (NomClasseGenerique<I, C>(u"TPaireEssai")), TObject)
};

class TSalleEssai : public TRangementEssai<TypeSalleEssai>
{
    CV_CLASSE(TSalleEssai, TRangementEssai<TypeSalleEssai>)
};

} // namespace

TEST(Classes, UnModeleDeClasseDonneUneClasseParInstanceAvecSonNom)
{
    TClass salles = TRangementEssai<TypeSalleEssai>::Classe();
    TClass cours = TRangementEssai<TypeCoursEssai>::Classe();
    EXPECT_NE(salles, cours);
    EXPECT_EQ(salles->Nom, u"TRangementEssai<TypeSalleEssai>");
    EXPECT_EQ(cours->Nom, u"TRangementEssai<TypeCoursEssai>");
    EXPECT_EQ(salles->Parent, TBaseRangementEssai::Classe());
    EXPECT_EQ((TPaireEssai<IRangeEssai, TBaseRangementEssai>::Classe()->Nom),
              u"TPaireEssai<IRangeEssai,TBaseRangementEssai>");

    // A descendant names the instance as its parent and inherits through it.
    EXPECT_EQ(TSalleEssai::Classe()->Parent, salles);
    EXPECT_TRUE(TSalleEssai::Classe()->InheritsFrom(TBaseRangementEssai::Classe()));
    EXPECT_FALSE(TSalleEssai::Classe()->InheritsFrom(cours));
}

TEST(Classes, LaFabriqueDUneInstanceRefaitCetteInstance)
{
    // What a reader does with a class found by name.
    for (TClass classe : {TRangementEssai<TypeSalleEssai>::Classe(), TRangementEssai<TypeCoursEssai>::Classe(),
                          TSalleEssai::Classe()}) {
        TObject* objet = classe->Creer();
        ASSERT_NE(objet, nullptr) << classe->Nom.toStdString();
        EXPECT_EQ(objet->ClassType(), classe);
        EXPECT_EQ(objet->ClassName(), classe->Nom);
        Ref<IRangeEssai> r(dynamic_cast<TBaseRangementEssai*>(objet)); // freed at the last reference
    }
}

TEST(Classes, EstEtCommeDistinguentLesInstancesDUnModele)
{
    Ref<TRangementEssai<TypeSalleEssai>> salles = NouveauRef<TRangementEssai<TypeSalleEssai>>();
    TObject* objet = salles.Get();
    EXPECT_TRUE(Est<TRangementEssai<TypeSalleEssai>>(objet));
    EXPECT_FALSE(Est<TRangementEssai<TypeCoursEssai>>(objet));
    EXPECT_TRUE(Est<TBaseRangementEssai>(objet));
    EXPECT_EQ(Comme<TRangementEssai<TypeSalleEssai>>(objet), salles.Get());
    EXPECT_THROW(Comme<TRangementEssai<TypeCoursEssai>>(objet), EInvalidCast);
}

TEST(Classes, LeDictionnaireParClasseSepareLesInstancesDUnModele)
{
    auto* salles = Nouveau<TRangementEssai<TypeSalleEssai>>();
    auto* cours = Nouveau<TRangementEssai<TypeCoursEssai>>();
    TDictionnaireObjetParClasse dictionnaire;
    dictionnaire.EnregistrerObjet(salles->ClassType(), salles, false);
    dictionnaire.EnregistrerObjet(cours->ClassType(), cours, false);
    EXPECT_EQ(dictionnaire.Get<TRangementEssai<TypeSalleEssai>>(), salles);
    EXPECT_EQ(dictionnaire.Get<TRangementEssai<TypeCoursEssai>>(), cours);
    EXPECT_EQ(dictionnaire.Get<TSalleEssai>(true), nullptr);
    Ref<IRangeEssai> liberer1(salles);
    Ref<IRangeEssai> liberer2(cours);
}

TEST(Classes, LesExceptionsRestentDesValeursAvecLeurTypeDynamique)
{
    const EConvertError origine(QStringLiteral("valeur refusée"));
    EConvertError copie = origine;
    EXPECT_EQ(copie.Message(), u"valeur refusée");
    copie = EConvertError(QStringLiteral("autre"));
    EXPECT_EQ(copie.Message(), u"autre");
    EXPECT_STREQ(copie.what(), "autre");

    const Exception& vue = origine;
    std::unique_ptr<Exception> clone(vue.Clone());
    EXPECT_EQ(clone->ClassType(), EConvertError::Classe());
    EXPECT_THROW(clone->Relancer(), EConvertError);
}
