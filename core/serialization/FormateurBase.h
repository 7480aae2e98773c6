#pragma once
// TCustomFormateur: what every formatter does the same way whatever its
// layout: the stream and encoding it works on, the error mode, the
// serialization context, the write and read driven by type information, and
// the way an object or a class travels (by the name of its meta-information).
// The concrete formatters give the layout of each simple value.

#include "core/serialization/Formateur.h"

#include "compat/rtl/Classes.h"
#include "compat/nls/Encodages.h"

namespace RS_FormateurBase {
CV_RESOURCESTRING(FormateurBase, SNeSaitPasEcrire, "%s.Write () ne sait pas écrire une donnée de type %s")
CV_RESOURCESTRING(FormateurBase, SNeSaitPasLire, "%s.Read () ne sait pas lire une donnée de type %s")
CV_RESOURCESTRING(FormateurBase, SMetaInfoManquantes, "Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.")
CV_RESOURCESTRING(FormateurBase, SPasUneClasse, "Le type %s n'est pas une classe")
CV_RESOURCESTRING(FormateurBase, SSansAvecMetaInfoClasse, "L'interface ne supporte pas IAvecMetaInfoClasse")
CV_RESOURCESTRING(FormateurBase, SPasDInstanciateur, "Pas d'instanciateur pour les méta-informations de nom %s")
CV_RESOURCESTRING(FormateurBase, SPasInterfacable, "On ne sait desérialiser que des objets interfaçables")
CV_RESOURCESTRING(FormateurBase, SSansIInterface, "La classe %s n'implémente pas IInterface")
CV_RESOURCESTRING(FormateurBase, SClasseNonAutorisee, "La classe %s n'est pas autorisée ici")
} // namespace RS_FormateurBase

class TCustomFormateur;

// The type-driven writer and reader handed out by GetMethodesParametrees:
// it forwards to the formatter's Write and Read.
class TMethodesParametreesCustomFormateur : public TMethodesParametreesFormateur
{
    CV_CLASSE(TMethodesParametreesCustomFormateur, TMethodesParametreesFormateur)

    explicit TMethodesParametreesCustomFormateur(TCustomFormateur* AFormateur) : FFormateur(AFormateur) {}

    Integer EcrireValeur(const void* AValeur, PTypeInfo ATypeInfo) override;
    Integer LireValeur(void* AValeur, PTypeInfo ATypeInfo) override;

private:
    TCustomFormateur* FFormateur; // not owned: the formatter owns this object
};

class TCustomFormateur : public TObjetInterfacable, public virtual IFormatter
{
    CV_CLASSE(TCustomFormateur, TObjetInterfacable)
    CV_INTERFACES(TCustomFormateur, IFormateurTypesSimples, IFormatter)

    // With no stream the formatter makes its own empty memory stream and
    // owns it, whatever AProprietaireFlux says. The encoding is not owned.
    // A formatter handed out through interfaces frees itself at its last
    // release unless ALiberation says its owner frees it.
    explicit TCustomFormateur(TEncoding* AEncodage, TStream* AFlux = nullptr, bool AProprietaireFlux = false,
                              TLiberation ALiberation = TLiberation::ALaDerniereReference);
    ~TCustomFormateur() override;

    // Write and read of a value of any supported kind by its type information;
    // answer the count moved.
    virtual Integer Write(const void* AValeur, PTypeInfo ATypeInfo);
    virtual Integer Read(void* AValeur, PTypeInfo ATypeInfo);

    // The name that identifies a type on the stream ("NIL" for none).
    virtual Integer EcrireMetaInfo(IMetaInfo* AMetaInfo);
    virtual Integer LireMetaInfo(Ref<IMetaInfo>& AMetaInfo);

    // IFormateurTypesSimples: the layout of each value is the concrete
    // formatter's.
    using IFormateurTypesSimples::LireBooleen;
    Integer EcrireEntier(Integer AValeur) override { return EcrireLongInt(AValeur); }
    Integer LireEntier(Integer& AValeur) override;
    Integer EcrireCardinal(Cardinal AValeur) override { return EcrireLongWord(AValeur); }
    Integer LireCardinal(Cardinal& AValeur) override;
    Integer EcrireClasse(TClass AValeur) override;
    Integer LireClasse(TClass& AValeur) override;
    // Byte by byte through EcrireByte / LireByte; the sum of the counts.
    Integer EcrireOctets(const void* ABuffer, Integer ACount) override;
    Integer LireOctets(void* ABuffer, Integer ACount) override;

    TStream* GetFlux() override { return FFlux; }
    TEncoding* GetEncodage() override { return FEncodage; }
    void SetEncodage(TEncoding* AEncodage) override { FEncodage = AEncodage; }
    TMethodesParametreesFormateur* GetMethodesParametrees() override { return FMethodesParametrees; }
    Boolean GetLeverExceptions() override { return FLeverExceptions; }
    void SetLeverExceptions(Boolean AValeur) override { FLeverExceptions = AValeur; }

    // IFormatter.
    Ref<IContexteSerialisation> GetContexte() override { return FContexte; }
    void SetContexte(const Ref<IContexteSerialisation>& AContexte) override { FContexte = AContexte; }
    void EcrireInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) override;
    Ref<IInterface> LireInterface(TypeClasseFormatSerialisation AFormat) override;
    void EcrireObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) override;
    TObject* LireObjet(TypeClasseFormatSerialisation AFormat) override;

    // The stream given at creation (GetFlux may answer an inner buffer).
    TStream* FluxPrincipal() const { return FFlux; }
    bool ProprietaireFlux() const { return FProprietaireFlux; }
    // True when objects and class names are written without their elements
    // ("Objet", "NomMetaInfo").
    bool SansElementsObjet() const { return FSansElementsObjet; }

protected:
    // The exceptions of the type-driven operations for a kind they cannot
    // handle, with this formatter's class name.
    [[noreturn]] void LeverNeSaitPasEcrire(PTypeInfo ATypeInfo) const;
    [[noreturn]] void LeverNeSaitPasLire(PTypeInfo ATypeInfo) const;

    // Who owns an object read: the reference answered, or the caller.
    enum class TProprietaireObjetLu
    {
        Reference,
        Appelant,
    };
    // The object read, counted, its owner settled as asked; nil for "NIL".
    // On failure the new object is freed before the exception goes on.
    Ref<IInterface> LireInstance(TypeClasseFormatSerialisation AFormat, TProprietaireObjetLu AProprietaire,
                                 TObject*& AObjet);
    static void Abandonner(Ref<IInterface>& AInstance, TObject* AObjet, TProprietaireObjetLu AProprietaire);

    TMethodesParametreesCustomFormateur* FMethodesParametrees;
    bool FProprietaireFlux;
    bool FLeverExceptions = true;
    TStream* FFlux;
    TEncoding* FEncodage;
    Ref<IContexteSerialisation> FContexte;
    bool FSansElementsObjet = false;
};
