#pragma once
// The parameter serializer of records: one entry per field, laid out as the
// other side lays them out or as this program's record type does.

#include "core/serialization/SerialisateurParametre.h"

class TSerialisateurParametreRecord : public TSerialisateurParametreForme, public virtual ISerialisateurAvecSousParametres
{
    CV_CLASSE(TSerialisateurParametreRecord, TSerialisateurParametreForme)
    CV_INTERFACES(TSerialisateurParametreRecord, ISerialisateurAvecSousParametres)

    TSerialisateurParametreRecord();
    ~TSerialisateurParametreRecord() override;

    Integer Taille = 0;
    TBooleenOctet Compacte;
    TypeListeInfoParametresServiceInvocable Champs;

    // Adds a field entry (name, declared offset, serializer, offset in the
    // C++ record).
    TInfoParametreServiceInvocable* AjouterChamp(const QString& ANom, Integer AOffset,
                                                 const Ref<ISerialisateurParametre>& ASerialisateur,
                                                 std::size_t AOffsetMemoire);
    // For fields carrying the offsets their type declares: decides Compacte.
    void DetecterCompactage(Integer ATailleDeclaree);
    // Offsets and Taille from the field sizes and alignments.
    void CalculerDisposition();
    // The C++ record: its form, the fields' offsets being those of the type.
    void DefinirForme(const TFormeValeur& AForme) { FForme = AForme; FFormeDefinie = true; }

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
    void AvantEcriture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur) override;
    void ApresLecture(TypeCadreAppel ACadre, Integer ATailleCadre, TConteneurParametre* AConteneur) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void ViderValeur(void* AValeur, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                          bool AContenuSeulement) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            bool AContenuSeulement) override;
    Integer GetTaille() override { return Taille; }
    Integer GetAlignement() override;
    bool EstGere() override;
    // Field by field.
    void ConstruireValeur(void* AValeur) override;
    void DetruireValeur(void* AValeur) override;

    void GetListeInfoParametreDeNom(const QString& AChemin, TypeListeInfoParametresServiceInvocable& AResultat) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    // A record read from a stream is laid out in memory from its fields.
    void CalculerFormeGenerique();

    bool FFormeDefinie = false;
};
